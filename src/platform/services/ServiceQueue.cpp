#include "platform/services/ServiceQueue.h"

#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

namespace clank {
namespace {

std::vector<std::function<void()>> waiting;

void AnswerWaiting() {
  // An answer may ask again, and that answer belongs to the frame after.
  for (const auto& answer : std::exchange(waiting, {})) answer();
}

}  // namespace

void AnswerNextFrame(std::function<void()> answer) {
  static const bool isAttached = (Scene::Attach(FramePhase::Input, AnswerWaiting), true);
  (void)isAttached;
  waiting.push_back(std::move(answer));
}

}  // namespace clank
