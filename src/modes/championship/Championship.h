#pragma once

#include <string>

namespace clank {

/// The player's standing in the championship, as the server keeps it: tier, mastery, rating and this round's wins.
/// Nothing here does anything for a player who is signed out. A base of PlayFabLogin.
struct Championship {
  /// Read at every login, when it overrules the profile.
  static inline int m_ChampionshipTier = 1;

  /// Promotes the player by one tier.
  static void AddUserReadOnlyChampionshipTier();
  static void SetUserReadOnlyChampionshipTier(const std::string& playfabID, int tier);
  /// Reincarnates: one more mastery level, and back to the first tier. False when signed out.
  static bool AddUserReadOnlyMasteryLevel();

  // The rating: a base for each tier, and a point for each win.

  /// Points not yet sent, and those on their way.
  static inline int m_ChampEloPointToSendTotal = 0;
  static inline int m_ChampEloPointToSendTotalBackup = 0;

  /// The points wait for ServerChampionshipEloStatisticsUpdate.
  static void AddChampionshipEloStatistics(int amount);
  static void ServerChampionshipEloStatisticsUpdate();
  /// Sets the base of the tier. Without force it only ever raises the rating.
  static void SetChampionshipEloStatistics(bool forceSet);
  /// The same, at once and on the board of the reincarnated, whichever the player is on.
  static void SetChampionshipMasteryEloStatistics(bool forceSet);
  static void AddChampionshipMasteryEloStatistics(int amount);

  // This round's wins at the current tier

  static void SetChampionshipWinCountCache(int amount);
  static void AddChampionshipWinCountCache(const std::string& playfabID, int addAmount);
  static void ServerCreateDefaultChampionshipCache();

  /// The player has won a whole series, and not yet collected the promotion.
  static inline bool m_ChampionshipInstantWin = false;
  static void ChampionshipInstantWin() { m_ChampionshipInstantWin = true; }
  /// Tells a new level's screens of a promotion that is waiting.
  static void AnnounceInstantWin();
};

}  // namespace clank
