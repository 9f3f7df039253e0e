#pragma once

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

class UiClip;

/// The curtain. It starts closed, opens once the level's data are in, and closes again for a change of level.
class LoadingScreen final : public Behaviour {
 public:
  /// Opens without waiting for data.
  bool m_SkipLoading = false;

 private:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void OnLoginFailed(const CFabEvent_LoginFailed& event);
  void OnReconnectLogin(const CFabEvent_ReconnectLogin& event);
  void OnOpenLoadingScreen(const CEventPlayer_ChangeScene& event);
  void OnStartFakeLoadingScreen(const CEventPlayer_StartFakeLoadingScreen& event);

  /// Also cancels an opening or a pretend load that is under way.
  void Close();
  void Open();
  void Play(const char* clip);
  TimedStep DelayHide();
  TimedStep FakeLoad(float loadTime);

  Ref<GameObject> m_ScreenGrp;
  Ref<UiClip> m_ScreenAnim;
  /// The least and the most that it waits, and how long it has, in seconds.
  float m_MinWaitTime = 0.5f;
  float m_MaxWinTime = 5;
  float m_Timer = 0;
  bool m_FinishLoading = false;
  /// It has stopped waiting.
  bool m_DisabledScreen = false;
  /// The frames that it has covered the 3D view for, at the start of a level.
  int m_FramesCovering = 0;
};

}  // namespace clank
