#pragma once

#include <string>

namespace clank {

/// The social side of the gateway: players found by name, the friend list, friend requests and the tags on the
/// player's account. Each answers with an event; a failure is a CFabEvent_DisplayError, which reaches the log. Signed
/// out, nothing is sent and nothing answers.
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
};

}  // namespace clank
