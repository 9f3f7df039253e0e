#include <algorithm>

#include "server/functions/Function.h"
#include "server/functions/Standing.h"
#include "server/storage/Keys.h"

namespace clank::server {
namespace {

void Stamp(FunctionCall& call, std::string_view key) {
  call.Internal().SetNumber(key, call.calendar.Now());
}

// It stays true until the game, having paid out the day, stamps again.
void ReturnWhetherDayHasEnded(FunctionCall& call, std::string_view key) {
  const std::optional<UtcTime> stamp = call.Internal().GetNumber(key);
  if (!stamp) Stamp(call, key);
  call.Return(stamp && *stamp / kSecondsPerDay < call.calendar.Now() / kSecondsPerDay);
}

void LogSecondsAway(FunctionCall& call) {
  const UtcTime now = call.calendar.Now();
  const UtcTime away = now - call.Internal().GetNumber(keys::kGameStart).value_or(now);
  call.Log(std::to_string(std::clamp<UtcTime>(away, 0, FunctionCall::kLargest)));
}

// Without the reset, one round's wins would be paid for every day.
void StartRound(FunctionCall& call) {
  Stamp(call, keys::kRoundStamp);
  const Standing standing(call);
  standing.SetWinsAt(standing.Tier(), 0);
}

}  // namespace

Functions TimeFunctions() {
  return {
      {"GetGameStartTimestamp", LogSecondsAway},
      {"SetGameStartTimestamp", [](FunctionCall& call) { Stamp(call, keys::kGameStart); }},
      {"GetServerTimestamp", [](FunctionCall& call) { ReturnWhetherDayHasEnded(call, keys::kRoundStamp); }},
      {"SetServerTimestamp", StartRound},
      {"GetServerTimestampTitleShot",
       [](FunctionCall& call) { ReturnWhetherDayHasEnded(call, keys::kTitleShotStamp); }},
      {"SetServerTimestampTitleShot", [](FunctionCall& call) { Stamp(call, keys::kTitleShotStamp); }},
  };
}

}  // namespace clank::server
