/*
 * Asks the backend for the leaderboard rows around the player, hands them to a callback, and gives
 * callers small readers to find, compare and convert those rows.
 */
#include "modes/championship/RatingBoard.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "backend/gateway/Requests.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "modes/championship/ChampionshipBracket.h"

namespace clank {

void ReadRatingsAroundPlayer(int rows, std::function<void(const RatingRows& rows)> onSuccess) {
  const char* statistic = CPlayerData::m_ReincarnationCount >= 1 ? "ChampionshipMasteryElo" : "ChampionshipElo";
  SendRequest(
      protocol::GetLeaderboardAroundPlayer{statistic, rows, std::nullopt},
      [onSuccess = std::move(onSuccess)](const protocol::LeaderboardResult& result) { onSuccess(result.Leaderboard); });
}

bool IsOwnRow(const protocol::LeaderboardEntry& row) {
  return row.PlayFabId == Session::m_PlayerPlayFabID;
}

int OwnRating(const RatingRows& rows, int fallback) {
  const auto own = std::ranges::find_if(rows, IsOwnRow);
  return own == rows.end() ? fallback : own->StatValue;
}

// The difference is taken in 64 bits, because two ratings of opposite sign could overflow an int.
// A row exactly at the cut-off distance no longer counts as near.
bool IsNearRating(const protocol::LeaderboardEntry& row, int rating) {
  return std::abs(std::int64_t{row.StatValue} - rating) < ChampionshipBracket::m_ChampEloMaxDeltaToCutOff;
}

// The namespace is cut off at the last dot: a tag "a.b.ML_7" leaves "ML_7", which splits into "ML"
// and "7" and gives 7. The first tag of that form decides, and gives 0 if its number cannot be
// parsed.
int MasteryLevelOf(const protocol::LeaderboardEntry& row) {
  for (const std::string& tag : row.Tags) {
    const std::vector<std::string_view> fields = Split(Split(tag, '.').back(), '_');
    if (fields.size() == 2 && fields[0] == "ML") return ParseInt(fields[1]).value_or(0);
  }
  return 0;
}

std::shared_ptr<PlayerCustomPlayfabData> RecordOf(const protocol::LeaderboardEntry& row) {
  auto record = std::make_shared<PlayerCustomPlayfabData>();
  record->playfabID = row.PlayFabId;
  record->playerName = row.DisplayName;
  return record;
}

}  // namespace clank
