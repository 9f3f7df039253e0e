#pragma once

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Opens when the server cannot be reached, and stays until a check finds the player signed in. It opens as well, and
/// says so, when something could not be saved because the disk is full.
class NoInternetConnectionScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  /// Starts a check, which gives the sign-in a few seconds.
  void Init() { m_IsFinishLoading = true; }
  void PressReconnectButton();

 private:
  void Awake() override;
  void Update() override;
  void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void OnReconnectLogin(const CFabEvent_ReconnectLogin& event);
  void OnReconnectSuccess(const CFabEvent_ReconnectSuccess& event);

  void OpenForFullDisk();
  void EndCheck();
  TimedStep DelayEnableReconnectBtn();

  /// The failures for want of space that the player has been told of, in any level.
  static inline int s_ToldFailures = 0;

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_ReconnectBtn;
  /// A check is pending, and has been for this many seconds.
  bool m_IsFinishLoading = false;
  float m_Timer = 0;
};

}  // namespace clank
