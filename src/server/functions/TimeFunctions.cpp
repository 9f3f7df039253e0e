#include <algorithm>

#include "server/functions/Function.h"
#include "server/functions/Standing.h"
#include "server/storage/Keys.h"

namespace clank::server {
namespace {

/// The title screen refills the shots during the last second of the day by the game's clock, which may be somewhat
/// behind the server's: that refill is the one of the coming midnight.
constexpr UtcTime kEarlyTitleShotRefill = 60;

void Stamp(FunctionCall& call, std::string_view key) {
  call.Internal().SetNumber(key, call.calendar.Now());
}

// It stays true until the game, having paid out the day, stamps again. A stamp that far before midnight belongs to
// the day after it.
void ReturnWhetherDayHasEnded(FunctionCall& call, std::string_view key, UtcTime early = 0) {
  const std::optional<UtcTime> stamp = call.Internal().GetNumber(key);
  if (!stamp) Stamp(call, key);
  call.Return(stamp && (*stamp + early) / kSecondsPerDay < call.calendar.Now() / kSecondsPerDay);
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
       [](FunctionCall& call) { ReturnWhetherDayHasEnded(call, keys::kTitleShotStamp, kEarlyTitleShotRefill); }},
      {"SetServerTimestampTitleShot", [](FunctionCall& call) { Stamp(call, keys::kTitleShotStamp); }},
  };
}

}  // namespace clank::server
