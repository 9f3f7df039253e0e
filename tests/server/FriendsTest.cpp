/*
 * Plays the friend calls as several joined players and compares what each side's list says
 * afterwards. Changes go mostly through Pair, which sends one script function twice with the two
 * ids swapped, and ListOf turns a player's list into short lines that show both the tag and the
 * order. The tests build on state left by their own earlier steps, so the order of the calls
 * within a test matters. The last one collects refused attempts first and then runs them between
 * two dumps of the stored data.
 */
#include "protocol/api/Friends.h"
#include "server/ServerTest.h"

namespace clank::test {
namespace {

using ServerFriends = ServerTest;

// Both ids are given by the test and neither is taken from the caller, so a call can name two
// players who are not the one sending it.
Call Function(std::string_view name, const std::string& requester, const std::string& other) {
  return Call::Of(
      ExecuteCloudScript{std::string(name), {{"requesterPlayfabID", requester}, {"friendPlayfabID", other}}});
}

// "id:tag name" for each entry, in the list's order.
std::vector<std::string> ListOf(const Player& player) {
  std::vector<std::string> entries;
  for (const FriendInfo& entry : player.Ask(GetFriendsList{false, false}).Friends) {
    // Tags are joined without a separator, so an entry that wrongly held two of them would show as
    // one run-together word and fail the comparison.
    std::string tags;
    for (const std::string& tag : entry.Tags) tags += tag;
    entries.push_back(entry.FriendPlayFabId + ':' + tags + ' ' + entry.TitleDisplayName);
  }
  return entries;
}

// The game's pair of calls: the caller first as requester, then as friend, or the other way round.
void Pair(const Player& caller, std::string_view function, const Player& other, bool callerFirst = true) {
  // The two calls differ only in which id stands as requester, and both go out under the caller's
  // ticket. Each has to be accepted by itself, so the second must tolerate what the first has
  // already done.
  const Call asRequester = Function(function, caller.id, other.id);
  const Call asFriend = Function(function, other.id, caller.id);
  for (const Call& call : callerFirst ? std::array{asRequester, asFriend} : std::array{asFriend, asRequester}) {
    ASSERT_EQ(Outcome(caller.Try(call)), "ok") << call.Request.json;
  }
}

// The loop runs the whole life of a pair twice, once for each order of the two calls. A pass has
// to end with no entries left, as the next one expects to find empty lists.
TEST_F(ServerFriends, ARequestIsAskedThenConfirmedAndEndedByEitherPairOfCalls) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  const Player cid = Join("Cid");
  for (const bool callerFirst : {true, false}) {
    Pair(ann, "AddFriendServerCall", bob, callerFirst);
    // Asking again is accepted and changes nothing: each side still has one entry, with the one
    // who asked shown as Requester on the other's list.
    Pair(ann, "AddFriendServerCall", bob, callerFirst);
    EXPECT_THAT(ListOf(ann), ElementsAre(bob.id + ":Requestee Bob"));
    EXPECT_THAT(ListOf(bob), ElementsAre(ann.id + ":Requester Ann"));

    // Ann sent the request, so she cannot confirm it herself even though she is one of the two
    // named players.
    EXPECT_EQ(Outcome(ann.Try(Function("SetFriendTagsServerCall", ann.id, bob.id))), "Forbidden")
        << "only the one who was asked confirms";
    Pair(bob, "SetFriendTagsServerCall", ann, callerFirst);
    Pair(bob, "SetFriendTagsServerCall", ann, callerFirst);
    EXPECT_THAT(ListOf(ann), ElementsAre(bob.id + ":Confirmed Bob"));
    EXPECT_THAT(ListOf(bob), ElementsAre(ann.id + ":Confirmed Ann"));

    // Bob now asks for a pair that is already confirmed. If this were treated as a new request,
    // the tags would fall back to Requester and Requestee.
    Pair(bob, "AddFriendServerCall", ann, callerFirst);
    EXPECT_THAT(ListOf(ann), ElementsAre(bob.id + ":Confirmed Bob")) << "an existing pair stays as it is";
    Pair(cid, "AddFriendServerCall", bob);
    EXPECT_THAT(ListOf(bob), ElementsAre(ann.id + ":Confirmed Ann", cid.id + ":Requester Cid"));

    // Ann, who asked, ends the pair on the first pass, and Bob, who confirmed, on the second. The
    // removal is sent twice, as ending a pair that is gone is accepted too.
    const Player& remover = callerFirst ? ann : bob;
    Pair(remover, "RemoveFriendServerCall", callerFirst ? bob : ann, callerFirst);
    Pair(remover, "RemoveFriendServerCall", callerFirst ? bob : ann, callerFirst);
    EXPECT_THAT(ListOf(ann), IsEmpty());
    EXPECT_THAT(ListOf(bob), ElementsAre(cid.id + ":Requester Cid"));
    // Clears Cid's request, which would otherwise still be on Bob's list in the second pass.
    Pair(bob, "RemoveFriendServerCall", cid);
  }

  // A request the other way round waits for the other to confirm it.
  Pair(bob, "AddFriendServerCall", ann);
  // Bob asked first, so Ann's asking in return does not confirm the pair: her list still shows him
  // as Requester.
  Pair(ann, "AddFriendServerCall", bob);
  EXPECT_THAT(ListOf(ann), ElementsAre(bob.id + ":Requester Bob"));
  Pair(ann, "RemoveFriendServerCall", bob);
  EXPECT_THAT(ListOf(bob), IsEmpty()) << "the one who was asked turns it down";
}

TEST_F(ServerFriends, TheClientsOwnCallsEndAPairAndTagOnlyTheCallersSide) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  Pair(ann, "AddFriendServerCall", bob);
  Pair(bob, "SetFriendTagsServerCall", ann);

  // These three tags carry the state of a pair, so a player cannot write them directly, not even
  // Confirmed on a pair that is confirmed already.
  for (const char* tag : {"Confirmed", "Requester", "Requestee"}) {
    EXPECT_EQ(Outcome(ann, SetFriendTags{bob.id, {tag}}), "Forbidden") << tag;
  }
  // A list must hold exactly one tag, and that tag may be neither empty nor 65 characters long.
  for (const TextList& tags : {TextList{}, TextList{"A", "B"}, TextList{""}, TextList{std::string(65, 't')}}) {
    EXPECT_EQ(Outcome(ann, SetFriendTags{bob.id, tags}), "InvalidRequest") << tags.size();
  }
  EXPECT_EQ(Outcome(ann, SetFriendTags{"0123456789ABCDEF", {"Muted"}}), "NotFound");
  // The new tag takes the place of Confirmed on Ann's side, while Bob's entry for her keeps it.
  ann.Ask(SetFriendTags{bob.id, {"Muted"}});
  EXPECT_THAT(ListOf(ann), ElementsAre(bob.id + ":Muted Bob"));
  EXPECT_THAT(ListOf(bob), ElementsAre(ann.id + ":Confirmed Ann"));

  // One call by one player clears both lists here, without the swapped second call of Pair.
  // Repeating it is accepted.
  bob.Ask(RemoveFriend{ann.id});
  bob.Ask(RemoveFriend{ann.id});
  EXPECT_THAT(ListOf(ann), IsEmpty());
  EXPECT_THAT(ListOf(bob), IsEmpty());
  EXPECT_EQ(Outcome(bob, RemoveFriend{bob.id}), "InvalidRequest");
  EXPECT_EQ(Outcome(bob, RemoveFriend{"0123456789ABCDEF"}), "NotFound");
}

TEST_F(ServerFriends, NoCallActsForAnotherPlayerOrChangesAnything) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  const Player eve = Join("Eve");
  Pair(ann, "AddFriendServerCall", bob);
  const std::string nobody = "0123456789ABCDEF";

  // One call to try, the ticket it is sent with and the outcome it must have.
  struct Attempt {
    std::string ticket;
    Call call;
    const char* outcome;
  };
  std::vector<Attempt> attempts;
  for (const char* function : {"AddFriendServerCall", "SetFriendTagsServerCall", "RemoveFriendServerCall"}) {
    // No ticket, Ann's ticket with its last character replaced, and a player id used as a ticket.
    // Each must fail before the named players matter.
    for (const std::string& ticket : {std::string(), ann.ticket.substr(0, ann.ticket.size() - 1) + "x", bob.id}) {
      attempts.push_back({ticket, Function(function, bob.id, ann.id), "NotAuthenticated"});
    }
    // Eve names the two others in every way she can.
    attempts.push_back({eve.ticket, Function(function, ann.id, bob.id), "Forbidden"});
    attempts.push_back({eve.ticket, Function(function, bob.id, ann.id), "Forbidden"});
    // Where Eve names herself the answer depends on the other id: her own is invalid, an unknown
    // one is not found, and leaving it out is invalid.
    attempts.push_back({eve.ticket, Function(function, eve.id, eve.id), "InvalidRequest"});
    attempts.push_back({eve.ticket, Function(function, eve.id, nobody), "NotFound"});
    attempts.push_back({eve.ticket, Function(function, nobody, eve.id), "NotFound"});
    attempts.push_back(
        {eve.ticket, Call::Of(ExecuteCloudScript{function, {{"requesterPlayfabID", eve.id}}}), "InvalidRequest"});
  }
  // Ann's ticket is genuine here, and the refusal comes from her being the one who asked.
  attempts.push_back({ann.ticket, Function("SetFriendTagsServerCall", ann.id, bob.id), "Forbidden"});
  // Ann exists but is not on Eve's list, and the answer is the same as for an id that nobody has.
  attempts.push_back({eve.ticket, Call::Of(SetFriendTags{ann.id, {"Muted"}}), "NotFound"});
  attempts.push_back({eve.ticket, Call::Of(GetFriendsList{}), "ok"});
  attempts.push_back({std::string(), Call::Of(GetFriendsList{}), "NotAuthenticated"});

  // Taken after the players have joined and Ann has asked Bob, so that only the attempts lie
  // between the two dumps.
  const std::string before = Dump();
  for (const Attempt& attempt : attempts) {
    // Eve's line and id are kept throughout, and only the ticket changes from one attempt to the
    // next.
    EXPECT_EQ(Outcome(Player{eve.line, eve.id, attempt.ticket}.Try(attempt.call)), attempt.outcome)
        << attempt.call.Request.json;
  }
  EXPECT_EQ(Dump(), before);
  EXPECT_THAT(ListOf(eve), IsEmpty());
  EXPECT_THAT(ListOf(bob), ElementsAre(ann.id + ":Requester Ann"));
}

}  // namespace
}  // namespace clank::test
