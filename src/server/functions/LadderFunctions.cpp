#include <algorithm>

#include "protocol/api/PlayerData.h"
#include "protocol/rules/Text.h"
#include "server/functions/Function.h"
#include "server/functions/Standing.h"
#include "server/storage/Belts.h"
#include "server/storage/Keys.h"

namespace clank::server {
namespace {

/// More quick fights than anyone loses in a day, each against a different player.
constexpr std::size_t kMostDefencesCreditedPerDay = 50;

// Every login sends a base rating without force, which must not undo the wins since.
void SetRating(FunctionCall& call, const Board& board) {
  const int rating = call.Number("eloPointSet", 0);
  if (call.Number("forceSet", 0, 1) == 1) {
    board.Set(call.player, rating);
  } else {
    board.RaiseTo(call.player, rating);
  }
}

void AddRating(FunctionCall& call, const Board& board) {
  board.Add(call.player, call.Number("eloPointAdd", 1));
}

Board MasteryBoard(FunctionCall& call) {
  return {call.database, EStatistic::MasteryRating};
}

void SetWins(FunctionCall& call) {
  Standing(call).SetWinsAt(call.Number("playerTier", 0), call.Number("champPointSet", 0));
}

void AddWins(FunctionCall& call) {
  const Standing standing(call);
  const int tier = call.Number("playerTier", 0);
  standing.SetWinsAt(tier, std::int64_t{standing.WinsAt(tier)} + call.Number("champPointAdd", 0));
}

// Writing any count back creates all of them, and changes none that are there.
void CreateWins(FunctionCall& call) {
  const Standing standing(call);
  standing.SetWinsAt(Standing::kFirstTier, standing.WinsAt(Standing::kFirstTier));
}

void Promote(FunctionCall& call) {
  Standing(call).PromoteTo(call.Number("nextTier", Standing::kFirstTier, Standing::kTopTier));
}

void SetTier(FunctionCall& call) {
  Standing(call).SetTier(call.Number("setAmount", Standing::kFirstTier, Standing::kTopTier));
}

// The server's tier wins at every login, so it has to start over as well.
void Reincarnate(FunctionCall& call) {
  const Standing standing(call);
  Require(standing.Mastery() < FunctionCall::kLargest, EError::TooLarge, "There is no higher mastery level");
  standing.SetMastery(standing.Mastery() + 1);
  standing.SetTier(Standing::kFirstTier);
  standing.SetWinsAt(Standing::kFirstTier, 0);
  call.Log("Mastery level " + std::to_string(standing.Mastery()));
}

void AddGlobalPoints(FunctionCall& call) {
  Board(call.database, EStatistic::GlobalPoints).Add(call.player, call.Number("globalPointAdd", 1));
}

bool HasPublishedRobot(FunctionCall& call, const PlayerId& player) {
  protocol::TextList robots;
  for (const keys::RobotKeys& slots : {keys::kRobots, keys::kMasteryRobots, keys::kUGRobots}) {
    robots.insert(robots.end(), slots.begin(), slots.end());
  }
  return !Shelf(call.database, player, EShelf::ReadOnly).GetMany(robots).empty();
}

// Kept as "day,defender,defender,...", for the day of the latest defence that the caller credited.
void NoteCreditToday(FunctionCall& call, const PlayerId& defender) {
  const std::string today = std::to_string(call.calendar.Now() / kSecondsPerDay);
  std::string noted = call.Internal().Get(keys::kDefencesCredited).value_or("");
  if (!noted.starts_with(today + ',')) noted = today;
  const std::vector<std::string_view> credited = protocol::Split(noted, ',');
  Require(std::ranges::count(credited, defender) == 0, EError::TooManyRequests,
          "A player's robot defends against each other player once a day");
  Require(credited.size() <= kMostDefencesCreditedPerDay, EError::TooManyRequests,
          "No one loses that many quick fights in a day");
  call.Internal().Set(keys::kDefencesCredited, noted + ',' + defender);
}

// The one function that reaches another player: the loser of a quick fight credits the published robot that beat
// theirs, at most once a day. A player's own count is the player's to lie about, as any result that a game reports
// of its own player is.
void CountDefence(FunctionCall& call) {
  const PlayerId& defender = call.Text("PlayfabID");
  const bool hasDefended = call.Number("QuickFightDefendedCount", 0) > 0;
  Require(defender != Belts(call.database).Registry() && call.accounts.Lock(defender), EError::NotFound,
          "There is no such player");
  if (!hasDefended) return;
  if (defender != call.player) {
    Require(HasPublishedRobot(call, defender), EError::Forbidden, "That player has no robot that could have defended");
    NoteCreditToday(call, defender);
  }
  Board(call.database, EStatistic::QuickFightDefences).Add(defender, 1);
}

void LeaveToOperator(FunctionCall& /*call*/) {
  throw Refusal(EError::Forbidden, "Only the operator does this");
}

}  // namespace

Functions LadderFunctions() {
  return {
      {"SetChampionshipElo", [](FunctionCall& call) { SetRating(call, Standing(call).RatingBoard()); }},
      {"AddChampionshipElo", [](FunctionCall& call) { AddRating(call, Standing(call).RatingBoard()); }},
      {"SetChampionshipMasteryElo", [](FunctionCall& call) { SetRating(call, MasteryBoard(call)); }},
      {"AddChampionshipMasteryElo", [](FunctionCall& call) { AddRating(call, MasteryBoard(call)); }},
      {"SetChampionshipWinCountCache", SetWins},
      {"AddChampionshipWinCountCache", AddWins},
      {"ServerCreateDefaultChampionshipCache", CreateWins},
      {"AddUserReadOnlyChampionshipTier", Promote},
      {"SetUserReadOnlyChampionshipTier", SetTier},
      {"AddUserReadOnlyMasteryLevel", Reincarnate},
      {"AddGlobalPointStatistics", AddGlobalPoints},
      {"UpdatePlayerDefendQuickFightCount", CountDefence},
      {"SetGlobalPointStatistics", LeaveToOperator},
      {"SetGlobalRankResult", LeaveToOperator},
  };
}

}  // namespace clank::server
