#pragma once

#include <string>

#include "protocol/api/Account.h"
#include "protocol/api/News.h"

namespace clank {

enum class EGameEvent;

struct CFabEvent_LoginSuccess {};
/// No account has this device's credential.
struct CFabEvent_LoginFailed {};
/// True when the server could not be reached, and false when the player asks for another try.
struct CFabEvent_ReconnectLogin {
  bool m_PromptNoConnectionScreen = false;
};
/// The connection test got an answer.
struct CFabEvent_ReconnectSuccess {};
/// An operator's message to this player.
struct CFabEvent_SendCustomMessage {
  std::string m_Message;
};
struct CFabEvent_GetNewsUpdate {
  protocol::GetTitleNewsResult result;
};
struct CFabEvent_GetPlayerTagsSuccess {
  std::string m_PlayfabID;
  protocol::GetPlayerTagsResult m_Result;
};
/// The account has been marked for deletion, or the mark taken off.
struct CFabEvent_Server_DeleteAccountCallback {
  bool m_IsCancelDelete = false;
};
/// The seconds since the last save, by the server's clock.
struct CFabEvent_EvaluateTimePassed {
  int m_TimePassed = 0;
};
/// Everything that follows a sign-in has arrived.
struct CFabEvent_FinishPlayfabDataLoading {};
/// The server has taken or refused a new pilot name.
struct CFabEvent_UpdateDisplayNameStatus {
  bool m_IsSuccess = false;
};
/// The live event has begun, changed or ended.
struct CFabEvent_GameEventUpdate {
  EGameEvent m_GameEvent{};
};

}  // namespace clank
