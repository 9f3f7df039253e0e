/*
 * Loads the pool of quick-fight opponents and keeps the player's statistics. The rating rows are
 * filtered into records first, and each record's robots are then filled in by a separate download
 * that finds its record by index. Since the pool can be loaded again while downloads are still
 * out, a load number ties every answer to the pool it was asked for.
 */
#include "modes/quickfight/QuickFight.h"

#include "backend/gateway/Requests.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/CEventManager.h"
#include "engine/base/Log.h"
#include "modes/championship/RatingBoard.h"
#include "modes/opponents/PublishedRobots.h"

namespace clank {
namespace {

constexpr int kPoolRows = 20;
constexpr int kUnratedPlayer = 10000;
/// Lets the bracket, which the main menu waits for, go first.
constexpr float kPoolDelay = 1;
// Serves both as the statistic's name when reading and as the argument's name when crediting a
// defence.
constexpr const char* kDefences = "QuickFightDefendedCount";

}  // namespace

void QuickFight::PF_GetEloLeaderboardAroundPlayer() {
  ReadRatingsAroundPlayer(kPoolRows, [](const RatingRows& rows) {
    // Must rise before the requests below are sent, as each one remembers the current number.
    // Answers for the previous pool then no longer match and cannot fill a record of another
    // player.
    ++m_PoolLoadNumber;
    m_CustomPlayfabDataList.clear();
    const int rating = OwnRating(rows, kUnratedPlayer);
    for (const protocol::LeaderboardEntry& row : rows) {
      if (IsOwnRow(row) || !IsNearRating(row, rating)) continue;
      // The size before the push is the index that the record is about to take. Skipped rows use
      // up no index: if the first two rows are skipped, the third gets 0.
      GetUserReadOnlyRobotData(row.PlayFabId, static_cast<int>(m_CustomPlayfabDataList.size()));
      m_CustomPlayfabDataList.push_back(RecordOf(row));
    }
  });
}

TimedStep QuickFight::DelayGetEloLeaderboardAroundPlayer() {
  co_await Wait(kPoolDelay);
  PF_GetEloLeaderboardAroundPlayer();
}

void QuickFight::GetUserReadOnlyRobotData(const std::string& getPlayfabID, int playerListIndex) {
  DownloadRobots(getPlayfabID, {kRobotKeys, kColorKeys},
                 [playerListIndex, load = m_PoolLoadNumber](const protocol::TextMap& data) {
                   if (load == m_PoolLoadNumber) UpdateUsersRobotData(data, m_CustomPlayfabDataList, playerListIndex);
                 });
}

void QuickFight::PF_GetPlayerStatistic() {
  SendRequest(
      protocol::GetPlayerStatistics{},
      [](const protocol::GetPlayerStatisticsResult& result) {
        for (const protocol::StatisticValue& statistic : result.Statistics) {
          // The map is not cleared first, so a statistic that is absent from this answer keeps its
          // earlier value.
          m_UserStatisticsList[statistic.StatisticName] = statistic.Value;
          if (statistic.StatisticName == kDefences && statistic.Value > 1) {
            CEventManager::QueueEvent(CEventUI_OpenDefendedCountScreen{statistic.Value});
          }
        }
      },
      [](const protocol::Error& /*error*/) { Log::Warning("OnGetPlayerStatisticFailure.  :("); });
}

void QuickFight::PF_AddUserDefendQuickFightCount(const std::string& playfabID, int amount) {
  CallServerFunction("UpdatePlayerDefendQuickFightCount", {{"PlayfabID", playfabID}, {kDefences, amount}},
                     [](const protocol::ExecuteCloudScriptResult& result) {
                       for (const protocol::LogLine& line : result.Logs) Log::Info("{}", line.Message);
                     });
}

}  // namespace clank
