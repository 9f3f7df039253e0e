/*
 * Collects ladder points on the client and loads the season's board from PlayFab. Earned points go
 * to the player's row and to a pending total, which a separate call hands to SendPendingPoints.
 * Board requests return later through callbacks, which fill the static fields of GlobalPoints and
 * queue an event for listeners. The version asked for decides which callback handles the answer.
 */
#include "modes/global/GlobalPoints.h"

#include <algorithm>

#include "backend/events/BackendEvents.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "modes/championship/RatingBoard.h"
#include "modes/global/PendingPoints.h"

namespace clank {
namespace {

using protocol::LeaderboardEntry;
using protocol::LeaderboardResult;

constexpr const char* kStatistic = "GlobalPoint";
constexpr int kCurrentSeason = -1;
/// One short of a hundred, to leave a row for the player.
constexpr int kTopRows = 99;

void Fill(ChampionshipPlayerData& row, const LeaderboardEntry& entry) {
  row.name = entry.DisplayName;
  row.playfabID = entry.PlayFabId;
  // PlayFab counts positions from 0, so the leader has ranking 0 here.
  row.ranking = entry.Position;
  row.winCount = entry.StatValue;
  row.masteryLevel = MasteryLevelOf(entry);
}

void OnCurrentSeason(const LeaderboardResult& result) {
  int& lastSeen = CPlayerData::m_LastGlobalLeaderboardVersion;
  // With no season on record, the current one counts as seen, so no reward is looked up.
  if (lastSeen <= 0) lastSeen = result.Version;
  GlobalPoints::m_CurrentGlobalLeaderboardVersion = result.Version;
  // With 4 last seen and 6 running, this asks for season 5 and leaves before the rows are touched.
  // The last seen version is not advanced here.
  if (result.Version > lastSeen) return GlobalPoints::GetGlobalPointLeaderboard(0, result.Version - 1);

  auto& rows = GlobalPoints::m_Top100GlobalRankPlayerDataList;
  rows.clear();
  for (const LeaderboardEntry& entry : result.Leaderboard) {
    if (!IsOwnRow(entry)) Fill(*rows.emplace_back(std::make_shared<ChampionshipPlayerData>()), entry);
  }
  CEventManager::QueueEvent(CFabEvent_GetGlobalPointLeaderboardSuccess{true});
}

void OnPastSeason(const LeaderboardResult& result) {
  // Only the loaded rows are searched. Position 0 is reported as place 1, and a missing player as
  // -1.
  const auto own = std::ranges::find_if(result.Leaderboard, IsOwnRow);
  CEventManager::QueueEvent(
      CFabEvent_OpenGlobalStarRewardScreen{own == result.Leaderboard.end() ? -1 : own->Position + 1});
}

}  // namespace

void GlobalPoints::AddGlobalPointStatistics(int amount, bool ignoreManualModeBonus) {
  if (!Session::PlayerLoginIsValid()) return;
  // Doubling comes before the loop, so 30 points under manual control add 60 to each total.
  if (!ignoreManualModeBonus && CPlayerData::m_IsManualControlMode) amount = SaturatingSum(amount, amount);
  for (int* total : {&m_GlobalRankPlayerData->winCount, &GameInstance::m_GlobalPointAccumulatedTopPopup,
                     &m_GlobalPointToSendTotal}) {
    *total = SaturatingSum(*total, amount);
  }
}

void GlobalPoints::ServerGlobalPointStatisticsUpdate() {
  SendPendingPoints(m_GlobalPointToSendTotal, m_GlobalPointToSendTotalBackup, "AddGlobalPointStatistics",
                    {{"globalPointAdd", m_GlobalPointToSendTotal}, {"playerID", Session::m_PlayerPlayFabID}});
}

void GlobalPoints::GetGlobalPointLeaderboard(int startPosition, int customVersion) {
  protocol::GetLeaderboard request{kStatistic, startPosition, kTopRows, std::nullopt};
  // The current season is asked for by leaving Version unset; -1 is never sent.
  if (customVersion != kCurrentSeason) request.Version = customVersion;
  SendRequest(std::move(request), customVersion == kCurrentSeason ? OnCurrentSeason : OnPastSeason);
}

void GlobalPoints::GetGlobalPointLeaderboardAroundPlayer() {
  SendRequest(protocol::GetLeaderboardAroundPlayer{kStatistic, 1, std::nullopt}, [](const LeaderboardResult& result) {
    if (!result.Leaderboard.empty()) Fill(*m_GlobalRankPlayerData, result.Leaderboard.front());
    // An answer without a reset time keeps the one already known.
    m_NextGlobalPointResetTime = result.NextReset.value_or(m_NextGlobalPointResetTime);
    CEventManager::QueueEvent(CFabEvent_GetGlobalPointLeaderboardSuccess{false});
  });
}

}  // namespace clank
