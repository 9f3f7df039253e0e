#pragma once

#include <deque>
#include <exception>
#include <map>
#include <optional>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepScheduler.h"

namespace clank {

/// What the classes of this folder share behind Scene. Nothing else includes it.
struct SceneState {
  static SceneState& Get();
  static std::unique_ptr<GameObject> MakeRoot(std::string name);

  void RunPhase(FramePhase phase);
  void RunStarts();
  void RunFrameCall(Component::EFrameCall call, void (Component::*method)());
  void DestroyDoomed();
  void ReplaceRoot(std::unique_ptr<GameObject>& root, std::string name);
  void ChangeLevel(const std::string& name);

  StepScheduler steps;
  std::unique_ptr<GameObject> persistent = MakeRoot("Persistent");
  std::unique_ptr<GameObject> level = MakeRoot("");
  std::map<std::string, Scene::LevelBuilder> builders;
  std::optional<std::string> nextLevel;
  bool isHeld = false;
  std::deque<std::function<void()>> attached[kEnumCount<FramePhase>];
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> called[Component::kFrameCallCount];
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<GameObject>> doomedObjects;

 private:
  static void Retire(GameObject& object);
};

void LogFailure(const Component& component, const std::exception& failure);

/// Makes a call into `component`, logging an exception instead of passing it on.
template <class Call>
void Guarded(const Component& component, const Call& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    LogFailure(component, failure);
  }
}

/// Makes a call into each component that is running.
template <class Call>
void Broadcast(const Call& call) {
  for (const Ref<Component>& component : Scene::FindAll<Component>()) {
    if (component->IsRunning()) Guarded(*component, [&] { call(*component); });
  }
}

}  // namespace clank
