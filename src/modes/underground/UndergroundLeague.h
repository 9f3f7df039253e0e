#pragma once

#include <string>
#include <vector>

namespace clank {

/// The gateway's side of the underground league and its title matches. Neither is played yet, so nothing is sent.
struct UndergroundLeague {
  /// -1 until the server has told it.
  static inline int m_UGLeagueRank = -1;
  /// Where the player stood when the last season ended.
  static inline int m_LastUGLeagueLeaderboardRank = -1;
  static inline int m_LastUGLeagueLeaderboardPoints = -1;

  static constexpr int kTitleCount = 11;
  /// Wins and defences of each title.
  static inline std::vector<int> m_UGTitleMatchLocalWinAmountList = std::vector<int>(kTitleCount);
  static inline std::vector<int> m_UGTitleMatchLocalDefAmountList = std::vector<int>(kTitleCount);

  static constexpr int kCurrentSeason = -1;
  static void GetUGLeagueEloLeaderboardAroundPlayer(int /*version*/) {}
  static void LocalAddUGLeaguePoint(bool /*isWin*/) {}
  static void AddUGLeagueElo(int /*amount*/) {}

  static void GetTitleMatchWinLostReadOnlyData(const std::string& /*playfabID*/) {}
  static void GetCurrentTitleMatchHolder() {}
  static void TitleShotNextRoundCheck() {}
  static void UpdateTitleMatchReadyOnlyData(bool /*isPlayerWin*/, int /*titleID*/) {}
};

}  // namespace clank
