#pragma once

#include <string>
#include <vector>

#include "core/records/PlayerRecords.h"

namespace clank {

/// The list of open tag teams, and the mark that puts the player's own on it. Nothing here does anything for a
/// player who is signed out. A base of PlayFabLogin.
struct TagTeamBoard {
  /// The creators of open teams as last loaded, without the player: playfabID and playerName.
  static inline std::vector<PlayerCustomPlayfabData> m_TagTeamCreatorDataList;

  /// Loads the top 20 of "TagTeamCreator" and keeps those whose value is 1. A failure leaves the list as it was.
  static void PF_GetTagTeamCreatorLeaderboard();
  /// Lists the player's team as open, or takes it off the list.
  static void PF_AddUserTeamCreatorStatistics(bool isCreator);

  // Nothing in the game calls these.

  /// Only for the player himself.
  static void SetUserReadOnlyJoinedTagTeam(const std::string& playfabID, bool joinedTagTeam);
  /// The player applies to an open team.
  static void ServerAddMembersToGroup(const std::string& groupIdToJoin);
};

}  // namespace clank
