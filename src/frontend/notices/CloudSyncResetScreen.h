#pragma once

#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Replaces the profile with the cloud save, or starts the main menu afresh.
class CloudSyncResetScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  void OnPressLoadCloud();
  void OnPressRestartLevel();

 private:
  void Awake() override;
  void CPlayer_OnOpenCloudSyncResetScreen(const CEventPlayer_OpenCloudSyncResetScreen& event);
  TimedStep WaitForCloud();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_LoadingScreenGroup;
  bool m_PressedRestart = false;
};

}  // namespace clank
