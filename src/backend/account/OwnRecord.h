#pragma once

#include <string>

namespace clank {

/// What only the server may write about the player: standing, and the operator's gifts and commands. A base of
/// PlayFabLogin.
struct OwnRecord {
  /// The server's count of reincarnations.
  static inline int m_MasteryLevel = 0;
  /// The player's place in the last global season when it was 1, 2 or 3, and otherwise 0.
  static inline int m_GlobalRank = 0;
  /// The first read of the record has started to load the ladders.
  static inline bool m_StartedLeaderboardLoading = false;

  /// Brings the profile in line with the record, and collects the gifts.
  static void GetUserReadOnlyData(const std::string& playfabID);
  /// Collects the gifts that had to wait until no cloud load could overwrite them. A gift is cleared on the server only
  /// once a save holds it, and the profile's marks tell one that it holds already.
  static void CollectWaitingGifts();
  /// Saves, once a gift paid is in the profile and the login's data are all in. The gateway calls it each frame.
  static void SaveWhenGiftsAreHeld();
  /// Pays the reward for the newsletter when the server holds one.
  static void CheckNewsletterReward();

  /// The server takes only "" and "NewsletterReward".
  static void SetCustomCall(const std::string& customString);
};

}  // namespace clank
