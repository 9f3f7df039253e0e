/*
 * Collects changed mirrors and layouts in queues and works them off at fixed phases of the frame.
 * The same pass runs at input, at the end of the frame and once more before drawing, where mirrors
 * are then prepared and layers stacked. Each round pushes mirrors, restacks parents and settles
 * stale layouts, in that order, and rounds repeat while this work queues more.
 */
#include "engine/ui/qt/UiCanvas.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/qt/ItemMirror.h"
#include "engine/ui/qt/QmlModule.h"

namespace clank {
namespace {

// Each round carries a change of size one layout further in or out.
constexpr int kMostRounds = 32;

}  // namespace

UiCanvas& UiCanvas::Get() {
  static UiCanvas canvas;
  return canvas;
}

UiCanvas::UiCanvas() : m_Size(Screen::Size()), m_LanguageRevision(Localization::Revision()) {
  Scene::Attach(FramePhase::Input, [this] { Synchronise(); });
  Scene::Attach(FramePhase::EndOfFrame, [this] { Synchronise(); });
  Scene::Attach(FramePhase::Draw, [this] { PrepareToDraw(); });
}

void UiCanvas::QueuePush(ItemMirror& mirror) {
  m_ToPush.emplace_back(mirror);
}

void UiCanvas::QueueRestack(ItemMirror& parent) {
  // The search keeps a parent from being queued twice, however many of its children change.
  if (std::find(m_ToRestack.begin(), m_ToRestack.end(), &parent) == m_ToRestack.end()) m_ToRestack.emplace_back(parent);
}

void UiCanvas::QueueLayout(const std::shared_ptr<LoadedLayout>& layout) {
  m_ToSettle.push_back(layout);
}

void UiCanvas::PrepareBeforeDrawing(ItemMirror& mirror) {
  // Dead references are swept only when the vector would have to grow, so most additions cost no
  // search.
  if (m_ToPrepare.size() == m_ToPrepare.capacity()) std::erase(m_ToPrepare, nullptr);
  m_ToPrepare.emplace_back(mirror);
}

void UiCanvas::Settle(LoadedLayout& layout) {
  const auto measure = [](const Ref<ItemMirror>& mirror) {
    if (mirror) mirror->Measure();
  };
  measure(layout.mirrors.front());  // The frame's size comes before the arranging, and may also come out of it.
  // Cleared before arranging, so that a change which marks the layout stale meanwhile is not lost.
  layout.isStale = false;
  layout.Arrange();
  std::for_each(layout.mirrors.begin(), layout.mirrors.end(), measure);
}

void UiCanvas::Synchronise() {
  FollowSizeAndLanguage();
  for (int round = 0; !m_ToPush.empty() || !m_ToRestack.empty() || !m_ToSettle.empty(); ++round) {
    // What is still queued stays there for the next pass.
    if (round == kMostRounds) return Log::Error("The sizes of some layouts depend on each other");
    // The queue is taken out whole, so a mirror queued during a push lands in the fresh one and
    // waits for the next round.
    for (const Ref<ItemMirror>& mirror : std::exchange(m_ToPush, {})) {
      if (mirror) mirror->Push();
    }
    for (const Ref<ItemMirror>& parent : std::exchange(m_ToRestack, {})) {
      if (parent) parent->Restack();
    }
    for (const std::weak_ptr<LoadedLayout>& queued : std::exchange(m_ToSettle, {})) {
      // A layout queued twice is settled once, as Settle clears the flag. One that has since been
      // destroyed no longer locks.
      if (const auto layout = queued.lock(); layout && layout->isStale) Settle(*layout);
    }
  }
}

void UiCanvas::FollowSizeAndLanguage() {
  const bool wasResized = std::exchange(m_Size, Screen::Size()) != Screen::Size();
  // Both changes are noted before either is acted on, so a resize and a new language together
  // invalidate the elements once.
  const bool isNewLanguage = std::exchange(m_LanguageRevision, Localization::Revision()) != Localization::Revision();
  if (isNewLanguage) {
    QmlModule::Retranslate();
    for (const Ref<Label>& label : Scene::FindAll<Label>()) label->Retranslate();
  }
  if (wasResized || isNewLanguage) {
    for (const Ref<UiElement>& element : Scene::FindAll<UiElement>()) element->InvalidateLayout();
  }
}

void UiCanvas::PrepareToDraw() {
  Synchronise();
  // Lets the loop below use each reference without a null test.
  std::erase(m_ToPrepare, nullptr);
  for (const Ref<ItemMirror>& mirror : m_ToPrepare) mirror->PrepareToDraw();
  if (std::exchange(m_StackedVersion, GameObject::TreeVersion()) != GameObject::TreeVersion()) StackLayers();
}

void UiCanvas::StackLayers() {
  std::vector<ItemMirror*> shown;
  for (const Ref<ItemMirror>& mirror : m_ToPrepare) {
    if (mirror->IsOnCanvas() && mirror->IsRunning() && mirror->Item()) shown.push_back(mirror.Get());
  }
  std::sort(shown.begin(), shown.end(), [](ItemMirror* a, ItemMirror* b) { return b->IsInFrontOf(*a); });
  int z = 0;
  // Runs from back to front, so three shown mirrors get 1, 2 and 3.
  for (ItemMirror* mirror : shown) mirror->Item()->setZ(++z);
}

}  // namespace clank
