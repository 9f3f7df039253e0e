#pragma once

#include <utility>

#include "backend/gateway/Requests.h"
#include "core/parts/Saturating.h"

namespace clank {

/// Calls the server function that adds `pending` to a statistic, unless there are no points or others are on their way.
/// They wait in `inFlight`, and go back to `pending` if the call fails. Both numbers must be static.
inline void SendPendingPoints(int& pending, int& inFlight, std::string function, protocol::ValueMap arguments) {
  if (!Session::PlayerLoginIsValid() || inFlight != 0 || pending <= 0) return;
  inFlight = std::exchange(pending, 0);
  CallServerFunction(
      std::move(function), std::move(arguments), [&inFlight](const FunctionResult&) { inFlight = 0; },
      [&pending, &inFlight](const protocol::Error&) { pending = SaturatingSum(pending, std::exchange(inFlight, 0)); });
}

}  // namespace clank
