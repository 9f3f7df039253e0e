#pragma once

#include <string>

#include "protocol/api/Groups.h"

namespace clank {

/// The social side of the gateway: players found by name, the friend list, friend requests, the tags on the
/// player's account, and the tag teams' groups. Each answers with an event; a failure is a CFabEvent_DisplayError,
/// which reaches the log. Signed out, nothing is sent and nothing answers.
class PlayFabFriendGroup {
 public:
  /// Answers with CFabEvent_FriendSearchIDResult, whose id and name are empty when nobody has the name.
  static void PF_GetAccountInfo(const std::string& displayName);
  /// Answers with CFabEvent_GetFriendListSuccess.
  static void GetFriendsList();

  // The friend screen sends each of these twice, with the ids swapped. Each answers with CFabEvent_AddFriendSuccess
  // and the second id.
  static void AddFriendServerCall(const std::string& fmRequesterPlayfabID, const std::string& fmFriendPlayfabID);
  /// Confirms a request that the player received.
  static void SetFriendTagServerCall(const std::string& fmRequesterPlayfabID, const std::string& fmFriendPlayfabID);
  /// Turns a request down, withdraws one, or ends a friendship.
  static void RemoveFriendServerCall(const std::string& fmRequesterPlayfabID, const std::string& fmFriendPlayfabID);

  /// Ends a friendship in one call. Answers with CFabEvent_RemoveFriendSuccess.
  static void RemoveFriend(const std::string& playfabID);
  /// Replaces the player's own tag on a friend's entry.
  static void SetFriendTags(const std::string& FriendPlayfabID, const std::string& Tag);

  /// Both act on the player who is signed in, whatever the id.
  static void AddPlayerTagServerCall(const std::string& playerPlayfabID, const std::string& tagName);
  static void RemovePlayerTagServerCall(const std::string& playerPlayfabID, const std::string& tagName);
  /// Answers with CFabEvent_GetPlayerTagsSuccess. A tag's name is what follows its last ".".
  static void GetPlayerTags(const std::string& playfabID);

  // Tag teams. A team's group is "TagTeamID_" and its creator's id; only the creator makes it.

  /// Answers with CFabEvent_CreateSharedGroupSuccess.
  static void CreateSharedGroup(const std::string& groupID);
  /// A member names the team, or says which of his robots fights in it.
  static void UpdateSharedGroupData(const std::string& SharedGroupId, const std::string& DataKey,
                                    const std::string& DataValue);
  /// Answers with CFabEvent_GetSharedGroupDataSuccess, members included. The argument is a group's id.
  static void GetSharedGroupData(const std::string& playfabID);
  /// The player applies to an open team.
  static void AddSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID);
  /// The player withdraws, or the team's creator lets somebody go.
  static void RemoveSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID);
  /// The creator takes an applicant. Answers with CFabEvent_CreatorAcceptJoinerResult: false when the applicant has a
  /// team already.
  static void TagTeamCreatorAcceptJoiner(const std::string& groupID, const std::string& joinerID);
  /// The player joins a team from the list, whose creator's id goes as joinerID. The first to ask wins it.
  static void TagTeamJoinerJoinTeam(const std::string& groupID, const std::string& joinerID);
  /// Dissolves the player's own team for both of them. The server goes by the caller alone, whatever partner is named.
  static void TagTeamLeaveTeam(const std::string& partnerID);
  /// Withdraws every application but the one to exceptionGroup.
  static void RemoveAllJoinedTagTeamGroup(const std::string& exceptionGroup);

  /// Whether the group is a team that has formed with the player in it. A formed team of two others is none of his.
  static bool IsOwnFormedTeam(const protocol::GetSharedGroupDataResult& group, const std::string& playerID);
  /// The robot that a member chose, as the group holds it: 0 to 2, and 0 for anything else.
  static int MachineIndexOf(const protocol::GetSharedGroupDataResult& group, const std::string& key);

  // Nothing in the game calls these.

  static void ExecuteCloudScript(const std::string& CloudFunctionName);
  static void AddSharedGroupMembers(const std::string& groupID, const std::string& playfabID);
  static void CreateSharedGroupServer(const std::string& groupID, const std::string& joinerID);
  /// The one id names both the group and the member.
  static void RemoveSharedGroupMembers(const std::string& playfabID);
};

}  // namespace clank
