#pragma once

#include "protocol/api/EmptyResult.h"
#include "protocol/wire/Fields.h"

namespace clank::protocol {

struct FriendInfo {
  std::string FriendPlayFabId;
  std::string TitleDisplayName;
  /// One of "Requestee" (the caller asked), "Requester" (the friend asked), "Confirmed", or a tag of the caller's own.
  TextList Tags;

  void List(Fields& field) {
    field("FriendPlayFabId", FriendPlayFabId);
    field("TitleDisplayName", TitleDisplayName);
    field("Tags", Tags);
  }
};

struct GetFriendsListResult {
  /// In the order in which they arrived.
  std::vector<FriendInfo> Friends;

  void List(Fields& field) { field("Friends", Friends); }
};

/// Only the caller's own. The two flags change nothing: there are no friends from elsewhere.
struct GetFriendsList {
  static constexpr const char* kOperation = "GetFriendsList";
  using Result = GetFriendsListResult;

  std::optional<bool> IncludeFacebookFriends;
  std::optional<bool> IncludeSteamFriends;

  void List(Fields& field) {
    field("IncludeFacebookFriends", IncludeFacebookFriends);
    field("IncludeSteamFriends", IncludeSteamFriends);
  }
};

/// Ends the pair on both sides, whoever asked whom. Removing one who is not there succeeds.
struct RemoveFriend {
  static constexpr const char* kOperation = "RemoveFriend";
  using Result = EmptyResult;

  std::string FriendPlayFabId;

  void List(Fields& field) { field("FriendPlayFabId", FriendPlayFabId); }
};

/// Replaces the caller's one tag on an entry. The three friend tags are the server's to set.
struct SetFriendTags {
  static constexpr const char* kOperation = "SetFriendTags";
  using Result = EmptyResult;

  std::string FriendPlayFabId;
  TextList Tags;

  void List(Fields& field) {
    field("FriendPlayFabId", FriendPlayFabId);
    field("Tags", Tags);
  }
};

}  // namespace clank::protocol
