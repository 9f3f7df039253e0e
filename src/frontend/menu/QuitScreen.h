#pragma once

#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Turns the back key into CEventPlayer_PlayerQuiting.
class CloseApp final : public Behaviour {
  void Update() override;
};

/// Asks whether to quit. It belongs in the main menu only: while it is open the game forgets the type of fight.
class QuitScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  /// Quits, as soon as no cloud save is being loaded.
  void PressCloseGameButton();

 private:
  void Awake() override;
  void CPlayer_OnPlayerQuiting(const CEventPlayer_PlayerQuiting& event);
  void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event);
  TimedStep DelayQuit();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_LoadingScreenGroup;
  bool m_ReadyToClose = false;
  bool m_IsChangingScene = false;
};

}  // namespace clank
