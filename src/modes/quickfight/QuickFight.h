#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerRecords.h"
#include "engine/scene/TimedStep.h"

namespace clank {

/// The pool of players whose robots are met in quick fights, and the count of a robot's defences. A base of
/// PlayFabLogin.
struct QuickFight {
  /// Other players near the player's rating. A record's machineList is empty until its robots have arrived.
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_CustomPlayfabDataList;

  /// Loads a new pool.
  static void PF_GetEloLeaderboardAroundPlayer();
  static TimedStep DelayGetEloLeaderboardAroundPlayer();

  /// The player's statistics by name, as last read.
  static inline std::map<std::string, int> m_UserStatisticsList;
  /// Reads them, and raises CEventUI_OpenDefendedCountScreen after more than one defence.
  static void PF_GetPlayerStatistic();
  /// Credits the player whose robot has won a quick fight. The server counts one a call at most.
  static void PF_AddUserDefendQuickFightCount(const std::string& playfabID, int amount);

 private:
  static void GetUserReadOnlyRobotData(const std::string& getPlayfabID, int playerListIndex);

  static inline int m_PoolLoadNumber = 0;
};

}  // namespace clank
