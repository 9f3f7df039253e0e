#include "server/functions/Function.h"
#include "server/storage/Friends.h"

namespace clank::server {
namespace {

// The game sends each change twice, with the two ids swapped. Either way round, the caller must be one of them, and
// what happens depends only on who is calling: the second call of a pair repeats the first.
PlayerId OtherOf(FunctionCall& call) {
  const std::string& requester = call.Text("requesterPlayfabID");
  const std::string& named = call.Text("friendPlayfabID");
  Require(requester == call.player || named == call.player, EError::Forbidden,
          "A friend function acts only for its caller");
  Require(requester != named, EError::InvalidRequest, "A player is not his own friend");
  PlayerId other = requester == call.player ? named : requester;
  Require(call.accounts.Lock(other), EError::NotFound, "There is no such player");
  return other;
}

// A pair that is there already, however it stands, stays as it is.
void AskFriend(FunctionCall& call) {
  const PlayerId other = OtherOf(call);
  const Friends mine(call.database, call.player);
  const Friends theirs(call.database, other);
  if (!mine.TagFor(other).empty() || !theirs.TagFor(call.player).empty()) return;
  mine.Set(other, FriendTag::kRequestee);
  theirs.Set(call.player, FriendTag::kRequester);
}

void ConfirmFriend(FunctionCall& call) {
  const PlayerId other = OtherOf(call);
  if (Friends::AreConfirmed(call.database, call.player, other)) return;
  const Friends mine(call.database, call.player);
  Require(mine.TagFor(other) == FriendTag::kRequester, EError::Forbidden, "Only the player who was asked confirms");
  mine.Set(other, FriendTag::kConfirmed);
  Friends(call.database, other).Set(call.player, FriendTag::kConfirmed);
}

void EndFriend(FunctionCall& call) {
  Friends::EndPair(call.database, call.player, OtherOf(call));
}

}  // namespace

Functions FriendFunctions() {
  return {
      {"AddFriendServerCall", AskFriend},
      {"SetFriendTagsServerCall", ConfirmFriend},
      {"RemoveFriendServerCall", EndFriend},
  };
}

}  // namespace clank::server
