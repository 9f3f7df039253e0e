#pragma once

namespace clank {

/// The seconds since the last save, by the server's clock.
struct CFabEvent_EvaluateTimePassed {
  int m_TimePassed = 0;
};
/// Everything that follows a sign-in has arrived.
struct CFabEvent_FinishPlayfabDataLoading {};

}  // namespace clank
