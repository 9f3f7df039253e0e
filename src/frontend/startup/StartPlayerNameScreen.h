#pragma once

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

class Label;
class TutorialManager;

/// The first run: one page asks whether the player is new or returning, and another for a name.
class StartPlayerNameScreen final : public Behaviour {
 public:
  /// Shows the page that is due, if any.
  void Init(bool isLoginFailed);
  /// The name page.
  void OpenScreen();
  /// Accepts the name and starts the tutorial, or else puts a random name in its place and stays open.
  void CloseScreen();
  void OpenNewPlayerScreen();
  void CloseNewPlayerScreen();
  void PressNewPlayer();
  /// Asks for the account code, and signs in with it.
  void PressOldPlayer();

  // Set by the level.
  Ref<TutorialManager> m_Tutorial;

 private:
  void Awake() override;
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void OnReconnectLogin(const CFabEvent_ReconnectLogin& event);
  void OnLoginSuccess(const CFabEvent_LoginSuccess& event);
  void OnLoginFailed(const CFabEvent_LoginFailed& event);
  TimedStep AskForAccountCode();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_NewPlayerScreenGroup;
  /// Why the choice page is still there.
  Ref<Label> m_ProblemText;
  bool m_HasTriedAccountCode = false;
};

}  // namespace clank
