#pragma once

#include "backend/events/BackendEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

class Label;

/// Shows an operator's message to this player, and the live event that the news announces.
/// An event is the newest item, titled "<index>_<top title>_<middle title>", for a day from its timestamp.
class ServerTextScreen final : public Behaviour {
 public:
  /// The message.
  void OpenScreen();
  void CloseScreen();
  void OpenGameEventScreen();
  void CloseGameEventScreen();
  /// Shows the current event's decoration.
  void EvaluateEventGroup();

 private:
  void Awake() override;
  void OnSendCustomMessage(const CFabEvent_SendCustomMessage& event);
  void OnGetNewsUpdate(const CFabEvent_GetNewsUpdate& event);
  TimedStep DelayOpenGameEventScreen();

  Ref<GameObject> m_ScreenGroup;
  Ref<Label> m_Text;
  Ref<GameObject> m_GameEventScreenGroup;
  Ref<Label> m_TitleTop;
  Ref<Label> m_TitleMid;
  Ref<Label> m_Body;
  /// The decorations of the crate frenzy and of the plain event.
  Ref<GameObject> m_EventGroup;
  Ref<GameObject> m_EventGroup2;
};

}  // namespace clank
