#include "server/functions/Function.h"
#include "server/functions/Standing.h"

namespace clank::server {
namespace {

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

// The one function that reaches another player: the loser of a quick fight credits the robot that beat theirs.
void CountDefence(FunctionCall& call) {
  const PlayerId& defender = call.Text("PlayfabID");
  const bool hasDefended = call.Number("QuickFightDefendedCount", 0) > 0;
  Require(call.accounts.Lock(defender), EError::NotFound, "There is no such player");
  if (hasDefended) Board(call.database, EStatistic::QuickFightDefences).Add(defender, 1);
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
