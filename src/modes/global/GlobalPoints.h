#pragma once

#include <memory>

#include "core/records/PlayerRecords.h"

namespace clank {

/// The gateway's side of the global ladder. No points are sent yet.
struct GlobalPoints {
  /// The player's own row.
  static inline std::shared_ptr<ChampionshipPlayerData> m_GlobalRankPlayerData =
      std::make_shared<ChampionshipPlayerData>();
  /// The prize of the ranking challenge under way.
  static inline int m_GlobalPointWinAmount = 0;

  static void AddGlobalPointStatistics(int /*amount*/, bool /*ignoreManualModeBonus*/) {}
  static void ServerGlobalPointStatisticsUpdate() {}
};

}  // namespace clank
