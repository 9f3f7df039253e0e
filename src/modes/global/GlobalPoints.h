#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerRecords.h"
#include "protocol/wire/Fields.h"

namespace clank {

/// The overall ladder, which runs in seasons. Nothing here does anything for a player who is signed out. A base of
/// PlayFabLogin.
struct GlobalPoints {
  /// The player's own row. Its winCount is the points, sent or not.
  static inline const auto m_GlobalRankPlayerData = [] {
    auto row = std::make_shared<ChampionshipPlayerData>();
    row->isPlayer = true;
    return row;
  }();
  /// The best of the season as last loaded, without the player.
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_Top100GlobalRankPlayerDataList;
  static inline int m_CurrentGlobalLeaderboardVersion = 0;
  static inline protocol::UtcTime m_NextGlobalPointResetTime = 0;
  /// The board's rows are in, to be shown.
  static inline bool m_FinishGlobalPointDataLoading = false;
  /// The board has not yet been loaded in this run.
  static inline bool m_GlobalPointFirstLoad = true;
  /// The prize of the ranking challenge under way.
  static inline int m_GlobalPointWinAmount = 0;
  /// Points not yet sent, and those on their way.
  static inline int m_GlobalPointToSendTotal = 0;
  static inline int m_GlobalPointToSendTotalBackup = 0;

  /// Manual control doubles the points. They wait for ServerGlobalPointStatisticsUpdate.
  static void AddGlobalPointStatistics(int amount, bool ignoreManualModeBonus);
  static void ServerGlobalPointStatisticsUpdate();

  /// Loads 99 rows of the current season (version -1), and raises CFabEvent_GetGlobalPointLeaderboardSuccess. For an
  /// earlier season, or when one has ended that the player has not seen, it raises CFabEvent_OpenGlobalStarRewardScreen
  /// instead.
  static void GetGlobalPointLeaderboard(int startPosition, int customVersion);
  /// Loads the player's own row and the end of the season.
  static void GetGlobalPointLeaderboardAroundPlayer();
};

}  // namespace clank
