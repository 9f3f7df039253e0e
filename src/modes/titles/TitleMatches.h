#pragma once

#include <array>
#include <string>
#include <vector>

namespace clank {

/// The gateway's side of the title matches: three belts, each with three holders per title rank, kept by the server on
/// a registry account that nobody signs in to; and the player's own history of wins, defends and the belt taken away,
/// kept in the player's read-only data. Nothing is sent for a player who is signed out. A base of PlayFabLogin.
struct TitleMatches {
  /// Title 0 is the single fight, 1 the tag team, 2 the three against three.
  static constexpr int kTitles = 3;
  /// The words of the keys, by title: "Single", "TagTeam", "3v3".
  static const std::array<std::string, kTitles> kTitleKeyWords;
  /// The fight type of each title's fight: 9, 10, 8.
  static int TitleFightType(int titleID);
  /// The length of the win and defend lists; only the first three entries are ever counted.
  static constexpr int kTitleCount = 11;

  // The holders of the player's title rank

  /// True while the player holds that title.
  static inline std::vector<bool> m_UGTitleMatchBeltHolder = std::vector<bool>(kTitles, false);
  /// The holder's id per title, "" without a holder.
  static inline std::vector<std::string> m_UGTitleMatchCurrentID = std::vector<std::string>(kTitles);
  /// The holder's name per title, "Unknown" without a holder.
  static inline std::vector<std::string> m_UGTitleMatchCurrentName = std::vector<std::string>(kTitles, "Unknown");

  // The player's history

  /// Wins and defends per title.
  static inline std::vector<int> m_UGTitleMatchLocalWinAmountList = std::vector<int>(kTitleCount);
  static inline std::vector<int> m_UGTitleMatchLocalDefAmountList = std::vector<int>(kTitleCount);

  /// Set from a history load until what it found has been counted and removed on the server.
  static inline bool m_IsLoadingTitleMatchWinLostData = false;
  static inline bool m_IsLoadingCurrentTitleMatchHolderData = false;
  /// The server's new day of title shots has been acted on: once a run.
  static inline bool m_HasTitleShotReset = false;
  /// The last title rank.
  static constexpr int kLastTitleRank = 8;

  /// Acts once a run on a new day of title shots reported by the server.
  static void TitleShotNextRoundCheck();
  /// No shots used: here, on the server, and a new day of shots begun on the server.
  static void ResetUGTitleShotUsed();
  static void SetUGTitleShotUsed(const std::string& playfabID, int currentUsedAmount);
  /// Loads the player's wins, defends not yet counted and any belt taken away. No new load starts until the last one
  /// and the removal of the keys it counted have finished.
  static void GetTitleMatchWinLostReadOnlyData(const std::string& playfabID);
  /// Loads the three holders of the player's title rank.
  static void GetCurrentTitleMatchHolder();
  static void ResetUGTitleMatchCurrentNameList();
  /// Reports a finished title fight.
  static void UpdateTitleMatchReadyOnlyData(bool isPlayerWin, int titleID);
  /// Counts a title won, or a batch of defends found in the history, and removes the keys counted.
  static void AddTitleMatchWinDefCount(int matchTypeIndex, int defendCount, bool isWin);
  /// Adds defends to those waiting to be paid on the title screen.
  static void AddTitleDefendToQueue(int matchType, int defAmount);
  /// Raises the title rank by one, never past the last.
  static void UGTitleRankUp(int currentRank);
};

}  // namespace clank
