/*
 * Does the work behind Scene: calls the services and components, and destroys what has been
 * doomed. Calls into the game may start, add, move or doom other components while a list is being
 * walked. So the loops here take a list away before walking it, go by index, or repeat until
 * nothing is left. Calls go through handles, since a target may be gone by its turn, and a failing
 * call is logged so that the rest still get theirs.
 */
#include "engine/scene/SceneState.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Failures.h"

namespace clank {

void LogFailure(const Component& component, const std::exception& failure) {
  // The typeid of a reference to a polymorphic object gives its actual class, so the log names the
  // derived component.
  Failures::Report(fmt::format("{} on {}", TypeName(typeid(component)), component.Node().Path()), failure);
}

SceneState& SceneState::Get() {
  static auto& state = *new SceneState;  // Hosts clear the scene; at exit it would be too late to call into the game.
  return state;
}

std::unique_ptr<GameObject> SceneState::MakeRoot(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

void SceneState::RunPhase(FramePhase phase) {
  const auto& work = attached[static_cast<int>(phase)];
  // Adding to the end of a deque invalidates iterators but leaves its elements in place, so an
  // index is used and the function that is running does not move.
  for (std::size_t i = 0; i < work.size(); ++i) {  // The work may attach more.
    try {
      work[i]();
    } catch (const std::exception& failure) {
      Failures::Report(fmt::format("{} phase", EnumName(phase)), failure);
    }
  }
}

void SceneState::RunStarts() {
  while (!unstarted.empty()) {
    // Taking the whole list lets Start add components to a fresh one, which the outer loop then
    // works through in the same frame.
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      // The flag is set only for a component that is running, and before its Start, so one that is
      // listed twice starts once.
      if (!component || !component->IsRunning() || std::exchange(component->m_HasStarted, true)) continue;
      Guarded(*component, [&] { component->Start(); });
      // Also reached when Start has thrown, as Guarded logs the exception.
      component->JoinFrameCalls();
    }
  }
}

void SceneState::RunFrameCall(Component::EFrameCall call, void (Component::*method)()) {
  std::vector<Ref<Component>>& list = called[call];
  // Those that join meanwhile get their first call next time.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    // A plain pointer, not a reference into the list: the call may add to the list and so move its
    // storage.
    Component* const component = list[i].Get();
    if (component && component->IsRunning()) Guarded(*component, [&] { (component->*method)(); });
  }
  // Leavers are removed only after the walk, so that no index shifts during it. m_IsListed is kept
  // in step with the list, and a gone component must be sorted out first, as using its handle
  // would throw.
  std::erase_if(list, [call](const Ref<Component>& component) {
    if (!component) return true;
    component->m_IsListed[call] = component->IsRunning() && component->m_WantsCall[call];
    return !component->m_IsListed[call];
  });
}

void SceneState::Retire(GameObject& object) {
  const auto isRetired = [](const Ref<Component>& component) { return component->m_IsRetired; };
  // The last calls may add components, or move a child to safety.
  while (true) {
    const std::vector<Ref<Component>> components = object.GetComponentsInChildren<Component>();
    // The components are collected anew each round, so those added by the last round's calls are
    // found too. A tree without components ends here at once.
    if (std::all_of(components.begin(), components.end(), isRetired)) return;
    for (const Ref<Component>& component : components) {
      // An earlier component's last call may have moved this one out of the tree, and then it
      // lives on.
      if (component->Node().IsWithin(object)) component->Retire();
    }
  }
}

void SceneState::DestroyDoomed() {
  // Last calls and destructors may doom more, so this goes on until both lists stay empty.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      // Something doomed twice is found gone the second time.
      if (!component) continue;
      component->Retire();
      auto& owned = component->Node().m_Components;
      const auto place = std::find_if(owned.begin(), owned.end(), [&](auto& c) { return c.get() == component.Get(); });
      // Holds the component until the end of this round, so its destructor runs when the owner's
      // list no longer has it.
      const std::unique_ptr<Component> taken = std::move(*place);
      owned.erase(place);
    }
    for (const Ref<GameObject>& object : std::exchange(doomedObjects, {})) {
      if (!object) continue;
      Retire(*object);
      object->TakeFromParent().reset();
    }
  }
}

void SceneState::ReplaceRoot(std::unique_ptr<GameObject>& root, std::string name) {
  Retire(*root);
  // The new root is in place before the old tree is destroyed, so destructors that ask for the
  // root find a valid one.
  std::exchange(root, MakeRoot(std::move(name))).reset();
  DestroyDoomed();
}

void SceneState::ChangeLevel(const std::string& name) {
  ReplaceRoot(level, name);
  level->SetActive(false);
  // Not guarded, unlike the calls into components: an exception leaves RunFrame, and the level
  // stays inactive.
  builders.at(name)(*level);
  level->SetActive(true);
  Broadcast([&](Component& component) { component.OnLevelLoaded(name); });
  // Destroys what the builder or the OnLevelLoaded calls doomed, before the EndOfFrame phase can
  // see it.
  DestroyDoomed();
}

}  // namespace clank
