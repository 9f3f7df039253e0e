#pragma once

#include <vector>

#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "levels/common/Managers.h"
#include "platform/settings/Settings.h"
#include "support/Frames.h"

namespace clank::test {

/// Starts the managers on whatever is in the data directory, and runs until the game may save and change levels.
inline void Launch() {
  Settings::Set("notificationPermission", "allow");  // The device's question would cover the screens.
  Settings::Set("gameServiceSignIn", "accept");
  AddManagers(Scene::Level());
  while (!CGameManager::CanChangeScene() || !GameInstance::m_CanStartLoadingScreen) RunFrames(1);
}

/// Every T that the bus delivers from now on.
template <class T>
std::vector<T>& Heard() {
  struct Ear final : Behaviour {
    void Awake() override { ListenWhileEnabled(&Ear::Hear); }
    void Hear(const T& event) { events.push_back(event); }
    std::vector<T> events;
  };
  return Scene::Persistent().CreateChild("Ear").AddComponent<Ear>().events;
}

/// Queues the event, and runs the frame that delivers it.
template <class T>
void Deliver(T event) {
  CEventManager::QueueEvent(std::move(event));
  RunFrames(1);
}

}  // namespace clank::test
