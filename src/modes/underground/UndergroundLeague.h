#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerRecords.h"

namespace clank {

/// The gateway's side of the underground league and its title matches. Neither is played yet, so nothing is sent.
struct UndergroundLeague {
  /// -1 until the server has told it.
  static inline int m_UGLeagueRank = -1;
  /// Where the player stood when the last season ended.
  static inline int m_LastUGLeagueLeaderboardRank = -1;
  static inline int m_LastUGLeagueLeaderboardPoints = -1;

  /// The pool of opponents, and how many times it has been widened since one was found.
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_UGLeaguePlayerDataList;
  static inline int m_GetUGLeaderboardAttemptCount = 0;
  static void RemoveUGDataFromList(int index) {
    auto& pool = m_UGLeaguePlayerDataList;
    if (index >= 0 && index < std::ssize(pool)) pool.erase(pool.begin() + index);
  }

  static constexpr int kTitleCount = 11;
  /// The holder of each title.
  static inline std::vector<std::string> m_UGTitleMatchCurrentName;
  /// Wins and defences of each title.
  static inline std::vector<int> m_UGTitleMatchLocalWinAmountList = std::vector<int>(kTitleCount);
  static inline std::vector<int> m_UGTitleMatchLocalDefAmountList = std::vector<int>(kTitleCount);

  static constexpr int kCurrentSeason = -1;
  static void GetUGLeagueEloLeaderboardAroundPlayer(int /*version*/) {}
  static void GetRandomUGLeaguePlayerRobotData(bool /*ignoreAddAttemptCount*/) {}
  static void LocalAddUGLeaguePoint(bool /*isWin*/) {}
  static void AddUGLeagueElo(int /*amount*/) {}

  static void GetTitleMatchWinLostReadOnlyData(const std::string& /*playfabID*/) {}
  static void GetCurrentTitleMatchHolder() {}
  static void TitleShotNextRoundCheck() {}
  static void UpdateTitleMatchReadyOnlyData(bool /*isPlayerWin*/, int /*titleID*/) {}
};

}  // namespace clank
