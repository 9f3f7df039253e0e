#pragma once

namespace clank {

enum class EGameEvent;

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
