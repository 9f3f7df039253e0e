#include <algorithm>

#include "protocol/rules/LeaguePoints.h"
#include "protocol/rules/Text.h"
#include "server/functions/Function.h"
#include "server/storage/Board.h"
#include "server/storage/Keys.h"

namespace clank::server {
namespace {

namespace league = protocol::league;

/// A record a month for more than a century.
constexpr std::size_t kMaxPastResultBytes = 32 << 10;
constexpr int kMonthsPerYear = 12;
constexpr int kLastYear = 9999;

Board LeagueBoard(FunctionCall& call) {
  return {call.database, EStatistic::LeaguePoints};
}

void SetStanding(FunctionCall& call, int points, int rank) {
  LeagueBoard(call).Set(call.player, points);
  call.ReadOnly().SetNumber(keys::kUGLeagueRanking, rank);
}

// The season's first fight enters the player where a new league starts.
void AddLeaguePoint(FunctionCall& call) {
  const int amount = call.Number("ugEloPointAdd", -1, 1);
  Require(amount != 0, EError::InvalidRequest, "ugEloPointAdd must be 1 or -1");
  const int points = LeagueBoard(call).ValueOf(call.player).value_or(league::kStartPoints);
  const league::FightResult result = league::ApplyFight(points, league::RankOf(points), amount > 0);
  SetStanding(call, result.points, result.rank);
}

void ResetLeague(FunctionCall& call) {
  SetStanding(call, league::kStartPoints, league::RankOf(league::kStartPoints));
}

bool IsNumberFrom(std::string_view text, int min, int max) {
  const std::optional<int> number = protocol::ParseNumber(text);
  return number && *number >= min && *number <= max && (text.size() == 1 || text.front() != '0');
}

// The game writes "year_month_rank_position," for each season that it has seen end, with -1 where it had no place, and
// only ever appends. Nothing else is stored, so the calendar that shows them reads only what it can.
bool IsPastResult(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() > kMaxPastResultBytes || !text.ends_with(',')) return false;
  const std::vector<std::string_view> records = protocol::Split(text.substr(0, text.size() - 1), ',');
  return std::ranges::all_of(records, [](std::string_view record) {
    const std::vector<std::string_view> fields = protocol::Split(record, '_');
    return fields.size() == 4 && IsNumberFrom(fields[0], 1, kLastYear) && IsNumberFrom(fields[1], 1, kMonthsPerYear) &&
           IsNumberFrom(fields[2], -1, FunctionCall::kLargest) && IsNumberFrom(fields[3], -1, FunctionCall::kLargest);
  });
}

void StorePastResult(FunctionCall& call) {
  const std::string& text = call.Text("UGLeaguePastResult");
  Require(text.size() <= kMaxPastResultBytes, EError::TooLarge, "The past results are too long");
  Require(IsPastResult(text), EError::InvalidRequest,
          "The past results are records of year_month_rank_position, each followed by a comma");
  call.ReadOnly().Set(keys::kUGPastResult, text);
}

}  // namespace

Functions LeagueFunctions() {
  return {
      {"AddUGLeagueElo", AddLeaguePoint},
      {"ResetUGLeagueElo", ResetLeague},
      {"UpdateUGLeaguePastResult", StorePastResult},
  };
}

}  // namespace clank::server
