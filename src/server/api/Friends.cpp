/*
 * Lists a player's friends, ends a friendship and changes the tag on an entry. The state lies in
 * Friends, where each entry has one tag. Three tag values are reserved for the friend functions,
 * so TagFriend refuses to set them.
 */
#include "server/storage/Friends.h"

#include <algorithm>

#include "protocol/api/Friends.h"
#include "protocol/rules/Text.h"
#include "server/api/Operation.h"

namespace clank::server {
namespace {

using namespace protocol;

constexpr int kMaxTagCharacters = 64;

bool IsFriendTag(std::string_view tag) {
  return tag == FriendTag::kRequestee || tag == FriendTag::kRequester || tag == FriendTag::kConfirmed;
}

GetFriendsListResult ReadFriends(Context& context, const GetFriendsList& /*request*/) {
  GetFriendsListResult result;
  for (FriendEntry& entry : Friends(context.database, context.player).Entries()) {
    // The answer has room for a list of tags, so the entry's single tag is wrapped in one.
    result.Friends.push_back({std::move(entry.friendId), std::move(entry.name), {std::move(entry.tag)}});
  }
  return result;
}

EmptyResult EndFriendship(Context& context, const RemoveFriend& request) {
  Require(request.FriendPlayFabId != context.player, EError::InvalidRequest, "A player is not his own friend");
  // Ending a friendship concerns both players. The caller is locked already, as in any writing
  // transaction, so only the other one is locked here; this also shows that he exists.
  Require(context.accounts.Lock(request.FriendPlayFabId), EError::NotFound, "There is no such player");
  Friends::EndPair(context.database, context.player, request.FriendPlayFabId);
  return {};
}

EmptyResult TagFriend(Context& context, const SetFriendTags& request) {
  Require(request.Tags.size() == 1, EError::InvalidRequest, "An entry has one tag");
  const std::string& tag = request.Tags.front();
  Require(IsPlainText(tag, 1, kMaxTagCharacters), EError::InvalidRequest, "A tag has 1 to 64 characters");
  Require(!IsFriendTag(tag), EError::Forbidden, "Only the friend functions set that tag");
  const Friends friends(context.database, context.player);
  // An empty tag means that there is no entry, so nobody can add a friend by tagging him.
  Require(!friends.TagFor(request.FriendPlayFabId).empty(), EError::NotFound, "There is no such friend");
  friends.Set(request.FriendPlayFabId, tag);
  return {};
}

}  // namespace

Operations FriendOperations() {
  return {
      Answering(EAccess::Read, ReadFriends),
      Answering(EAccess::Write, EndFriendship),
      Answering(EAccess::Write, TagFriend),
  };
}

}  // namespace clank::server
