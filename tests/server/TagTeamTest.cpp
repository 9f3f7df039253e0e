/*
 * Plays tag teams through the calls a game sends, from opening a team to leaving it. A creator
 * makes a group, names it and lists himself; a joiner applies, which makes him a member, and then
 * either joins at once or is accepted by the creator. Results are read back from the group, the
 * players' records, their tags and the leaderboard. Refusals are checked both by their error and
 * by comparing the database before and after, and the last test repeats the join against a server
 * process with several threads.
 */
#include <algorithm>
#include <thread>

#include "harness/ServerProcess.h"
#include "protocol/api/Account.h"
#include "protocol/api/Groups.h"
#include "server/ServerTest.h"

namespace clank::test {
namespace {

using ServerTagTeams = ServerTest;
using testing::UnorderedElementsAre;

// The group's id carries its creator's id, and refusals below rest on that: Eve gets Forbidden for
// creating a group with Ann's id in it, even though she belongs to no team.
std::string TeamOf(const Player& creator) {
  return "TagTeamID_" + creator.id;
}

Call Function(std::string_view name, ValueMap arguments) {
  return Call::Of(ExecuteCloudScript{std::string(name), std::move(arguments)});
}

// What the game sends for each step.
Call JoinTeam(const std::string& group, const std::string& creator) {
  // Despite its key, currentJoinerID holds the creator's id in this call, while in Accept it holds
  // the joiner's. A creator who does not match the group is refused with InvalidRequest.
  return Function("TagTeamJoinerJoinTeam", {{"currentGroupID", group},
                                            {"currentJoinerID", creator},
                                            {"keyCheck", TextList{"HasJoinedTagTeam"}},
                                            {"teamName", ""}});
}
Call Accept(const std::string& group, const std::string& joiner) {
  return Function("TagTeamCreatorAcceptJoiner", {{"currentGroupID", group},
                                                 {"currentJoinerID", joiner},
                                                 {"keyCheck", TextList{"HasJoinedTagTeam"}},
                                                 {"teamName", "Iron Pair"}});
}
Call Apply(const std::string& group, const std::string& player) {
  return Function("AddSharedGroupMembersServer", {{"groupIDAdd", group}, {"playfabIDsAdd", TextList{player}}});
}
// Used from both sides: an applicant takes himself out, and a creator lets an applicant go or
// takes himself out to cancel the team.
Call Withdraw(const std::string& group, const std::string& player) {
  return Function("RemoveSharedGroupMembersServer", {{"groupIDAdd", group}, {"playfabIDsAdd", TextList{player}}});
}
// A partner may send an empty group id, and the creator names his group. The partner's id need not
// be right for the team to be dissolved.
Call Leave(const std::string& group, const std::string& partner) {
  return Function("TagTeamLeaveTeam", {{"currentGroupID", group}, {"currentPartnerID", partner}});
}
// 1 lists the caller as a creator with an open team and -1 takes the mark back; 0 is refused with
// InvalidRequest.
Call Listed(int isTeamCreator) {
  return Function("UpdateTeamCreatorStatistic", {{"isTeamCreator", isTeamCreator}});
}

// The creator's part of making a team: the group, its name, and the open mark.
void Open(const Player& creator, const std::string& name = "Iron Pair") {
  // The group must come first, since the server answers Conflict to a creator who lists himself
  // without one. A failed ASSERT here ends only this helper, not the test that called it, though
  // the test is still marked as failed.
  creator.Ask(CreateSharedGroup{TeamOf(creator)});
  creator.Ask(UpdateSharedGroupData{TeamOf(creator), {{"TagTeamName", name}}});
  ASSERT_EQ(Outcome(creator.Try(Listed(1))), "ok");
}

// True, false, or the refusal.
std::string Answered(const Player& player, const Call& call) {
  // A call can be accepted and still answer false, as when a joiner finds the team taken. Outcome
  // alone would show that as "ok", so tests that care who got the place use this instead.
  const Answer answer = player.Try(call);
  if (Outcome(answer) != "ok") return Outcome(answer);
  const auto result = Decode<ExecuteCloudScriptResult>(answer.Result->json);
  return result.FunctionResult == Value(true) ? "true" : result.FunctionResult == Value(false) ? "false" : "none";
}

// "key=value" for each, then "members:" and the ids.
std::vector<std::string> GroupOf(const Player& reader, const std::string& group) {
  // The members come last, so back() gives them alone whatever data the group holds. A group that
  // everyone has left gives "members:" with no space after it.
  std::vector<std::string> lines;
  const GetSharedGroupDataResult result = reader.Ask(GetSharedGroupData{group, {}, true});
  for (const auto& [key, record] : result.Data) lines.push_back(key + '=' + record.Value);
  std::string members = "members:";
  for (const std::string& member : result.Members) members += ' ' + member;
  lines.push_back(members);
  return lines;
}

// The names of the player's tags.
std::vector<std::string> TagsOf(const Player& player) {
  std::vector<std::string> names;
  // Keeps what follows the last dot, so "a.b.TagTeamJoiner" gives "TagTeamJoiner". Without a dot,
  // npos + 1 wraps to 0 and the whole tag is kept.
  for (const std::string& tag : player.Ask(GetPlayerTags{player.id}).Tags)
    names.push_back(tag.substr(tag.rfind('.') + 1));
  return names;
}

// Players whose mark is -1 have a row too, so a row by itself does not mean an open team; the
// number after the name tells.
std::vector<std::string> OpenTeams(const Player& reader) {
  std::vector<std::string> rows;
  for (const LeaderboardEntry& row : reader.Ask(GetLeaderboard{"TagTeamCreator", 0, 20}).Leaderboard) {
    rows.push_back(row.DisplayName + ' ' + std::to_string(row.StatValue));
  }
  return rows;
}

// The path without the creator's consent: Bob applies and joins, and the team is formed while Ann
// does nothing. The steps build on each other, so the name and tags set in one part are what later
// parts read.
TEST_F(ServerTagTeams, AJoinerTakesAnOpenTeamAtOnceAndEitherLeavesIt) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  const Player cid = Join("Cid");
  Open(ann);
  Open(cid, "Cid Alone");
  EXPECT_EQ(Outcome(bob.Try(Listed(-1))), "ok") << "a joiner's game sends -1 too";
  EXPECT_THAT(OpenTeams(bob), ElementsAre("Ann 1", "Cid 1", "Bob -1"));

  // Ann gets this tag before Bob joins, so that the check on her tags below can show that a join
  // leaves the creator's tags as they were.
  ann.Run("AddPlayerTagServerCall", {{"playerTagName", "TagTeamCreatorPending"}});
  ASSERT_EQ(Outcome(bob.Try(Apply(TeamOf(ann), bob.id))), "ok");
  EXPECT_EQ(Answered(bob, JoinTeam(TeamOf(ann), ann.id)), "true");
  EXPECT_EQ(Answered(bob, JoinTeam(TeamOf(ann), ann.id)), "true") << "a repeat changes nothing";
  // Written only now that Bob is the partner; Eve, who is in no team, is refused the same key in a
  // later test.
  bob.Ask(UpdateSharedGroupData{TeamOf(ann), {{"JoinerMachineIndex", "2"}}});
  EXPECT_THAT(GroupOf(cid, TeamOf(ann)),
              ElementsAre("CreatorID=" + ann.id, "JoinerMachineIndex=2", "PartnerID=" + bob.id, "TagTeamName=Iron Pair",
                          "members: " + ann.id + ' ' + bob.id));
  EXPECT_EQ(bob.Record("HasJoinedTagTeam"), "1");
  EXPECT_EQ(ann.Record("HasJoinedTagTeam"), "1");
  EXPECT_THAT(TagsOf(bob), ElementsAre("TagTeamJoiner"));
  EXPECT_THAT(TagsOf(ann), ElementsAre("TagTeamCreatorPending")) << "the creator's game moves his own tags";
  // The join itself takes Ann's 1 off the board, without a call from her game.
  EXPECT_EQ(StatisticOf(ann, "TagTeamCreator"), -1);

  // The team is closed to anyone else, and neither of the two may form another.
  EXPECT_EQ(Outcome(cid.Try(Apply(TeamOf(ann), cid.id))), "Conflict");
  // Being too late to join is not an error, unlike applying to a closed team: the call succeeds
  // and answers false.
  EXPECT_EQ(Answered(cid, JoinTeam(TeamOf(ann), ann.id)), "false");
  EXPECT_EQ(Outcome(ann.Try(Call::Of(CreateSharedGroup{TeamOf(ann)}))), "Conflict");
  EXPECT_EQ(Outcome(ann.Try(Listed(1))), "Conflict");
  // Applying does not look at whether the applicant has a team already, so Bob becomes a member of
  // Cid's group for a moment. The join is what turns him down, and it also removes him.
  EXPECT_EQ(Outcome(bob.Try(Apply(TeamOf(cid), bob.id))), "ok");
  EXPECT_EQ(Answered(bob, JoinTeam(TeamOf(cid), cid.id)), "false");
  EXPECT_THAT(GroupOf(cid, TeamOf(cid)), ElementsAre("TagTeamName=Cid Alone", "members: " + cid.id))
      << "one who is refused is no longer a member";
  // Bob may not clear his own mark while he is in a team. If he could, his record would say that
  // he is free while the group still names him as partner.
  EXPECT_EQ(Outcome(bob.Try(Function("SetUserReadOnlyJoinedTagTeam", {{"playerID", bob.id}, {"joinedTeam", "0"}}))),
            "Conflict");

  // Both write the name, each his own robot, and neither who is in it.
  ann.Ask(UpdateSharedGroupData{TeamOf(ann), {{"CreatorMachineIndex", "1"}}});
  // Bob's name replaces Ann's "Iron Pair", and it is the one still found after he leaves.
  bob.Ask(UpdateSharedGroupData{TeamOf(ann), {{"TagTeamName", "Bolt Pair"}}});
  for (const char* key : {"CreatorID", "PartnerID", "CreatorMachineIndex", "Anything"}) {
    EXPECT_EQ(Outcome(bob, UpdateSharedGroupData{TeamOf(ann), {{key, "1"}}}), "Forbidden") << key;
  }
  // The index is checked as text: "01" is refused although it reads as the number 1, while a plain
  // "2" was taken above.
  for (const char* value : {"3", "-1", "01", "x"}) {
    EXPECT_EQ(Outcome(bob, UpdateSharedGroupData{TeamOf(ann), {{"JoinerMachineIndex", value}}}), "InvalidRequest");
  }
  EXPECT_EQ(Outcome(bob, UpdateSharedGroupData{TeamOf(ann), {{"TagTeamName", std::string(21, 'n')}}}),
            "InvalidRequest");

  // The partner leaves with an empty id, and the group is still there for the creator to find out.
  for (const char* tag : {"TagTeamCreatorPending", "TagTeamCreator"})
    ann.Run("AddPlayerTagServerCall", {{"playerTagName", tag}});
  // With this, Ann holds two tags and Bob holds this one besides the TagTeamJoiner that he got by
  // joining, so the empty lists below show that leaving clears the tags of both players.
  bob.Run("AddPlayerTagServerCall", {{"playerTagName", "TagTeamJoinerPending"}});
  ASSERT_EQ(Outcome(bob.Try(Leave("", ann.id))), "ok");
  // Leaving drops both ids and both machine indexes along with the members, but keeps the name.
  // Ann can still read the group although she is no longer in it.
  EXPECT_THAT(GroupOf(ann, TeamOf(ann)), ElementsAre("TagTeamName=Bolt Pair", "members:"));
  for (const Player& player : {ann, bob}) {
    EXPECT_EQ(player.Record("HasJoinedTagTeam"), "absent");
    EXPECT_THAT(TagsOf(player), IsEmpty());
  }
  EXPECT_EQ(Outcome(ann.Try(Leave(TeamOf(ann), bob.id))), "ok") << "the creator's game leaves too, when it hears";
  // The same creation was a Conflict while the team stood. Now it succeeds and starts afresh, with
  // the new name and Ann as the one member.
  Open(ann);
  EXPECT_THAT(GroupOf(bob, TeamOf(ann)), ElementsAre("TagTeamName=Iron Pair", "members: " + ann.id));
}

// The path with the creator's consent: applicants wait as members of the group until he accepts
// one of them, and the rest are then removed.
TEST_F(ServerTagTeams, TheCreatorAcceptsOnlyAnApplicantAndOnlyOneWhoHasNoTeam) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  const Player cid = Join("Cid");
  const Player dan = Join("Dan");
  Open(ann);
  for (const Player& player : {bob, cid}) ASSERT_EQ(Outcome(player.Try(Apply(TeamOf(ann), player.id))), "ok");
  EXPECT_EQ(Outcome(ann.Try(Accept(TeamOf(ann), dan.id))), "Forbidden") << "Dan has not applied";
  // Bob never opened a group, yet the answer is Forbidden and not NotFound. For a group of one's
  // own that does not exist it is NotFound, as Eve's case shows further down.
  EXPECT_EQ(Outcome(ann.Try(Accept(TeamOf(bob), bob.id))), "Forbidden") << "not his team";
  ASSERT_EQ(Outcome(cid.Try(Withdraw(TeamOf(ann), cid.id))), "ok");
  ASSERT_EQ(Outcome(cid.Try(Withdraw(TeamOf(ann), cid.id))), "ok") << "one who is gone is no matter";
  // Cid applies again so that two applicants wait. Otherwise accepting Bob would have nobody to
  // let go.
  ASSERT_EQ(Outcome(cid.Try(Apply(TeamOf(ann), cid.id))), "ok");
  EXPECT_THAT(GroupOf(dan, TeamOf(ann)).back(), "members: " + ann.id + ' ' + bob.id + ' ' + cid.id);

  EXPECT_EQ(Answered(ann, Accept(TeamOf(ann), bob.id)), "true");
  EXPECT_EQ(Answered(ann, Accept(TeamOf(ann), bob.id)), "true");
  EXPECT_THAT(GroupOf(dan, TeamOf(ann)).back(), "members: " + ann.id + ' ' + bob.id) << "the others are let go";
  // Cid was removed when Bob was accepted, so he now counts as one who has not applied, just like
  // Dan above.
  EXPECT_EQ(Outcome(ann.Try(Accept(TeamOf(ann), cid.id))), "Forbidden");
  EXPECT_THAT(TagsOf(bob), ElementsAre("TagTeamJoiner"));

  // Dan opens his own; Bob, who has a team, applies and is turned down with a false.
  Open(dan);
  ASSERT_EQ(Outcome(bob.Try(Apply(TeamOf(dan), bob.id))), "ok");
  // keyCheck names another key on purpose. Bob is still turned down because of his
  // HasJoinedTagTeam record, so the game cannot choose which record decides.
  EXPECT_EQ(Answered(dan, Function("TagTeamCreatorAcceptJoiner", {{"currentGroupID", TeamOf(dan)},
                                                                  {"currentJoinerID", bob.id},
                                                                  {"keyCheck", TextList{"ChampionshipTier"}},
                                                                  {"teamName", ""}})),
            "false")
      << "the server checks its own key, whatever the game names";
  // As with a refused join, an applicant who is turned down does not stay in the group.
  EXPECT_THAT(GroupOf(dan, TeamOf(dan)).back(), "members: " + dan.id);

  // The creator lets an applicant go; a cancelled team is open to nobody.
  ASSERT_EQ(Outcome(cid.Try(Apply(TeamOf(dan), cid.id))), "ok");
  ASSERT_EQ(Outcome(dan.Try(Withdraw(TeamOf(dan), cid.id))), "ok");
  // Dan takes himself out of his own group, which cancels the team; from here on he has no group
  // to wait in, and his attempt to list himself again fails.
  ASSERT_EQ(Outcome(dan.Try(Withdraw(TeamOf(dan), dan.id))), "ok");
  ASSERT_EQ(Outcome(dan.Try(Listed(-1))), "ok");
  EXPECT_EQ(Outcome(cid.Try(Apply(TeamOf(dan), cid.id))), "Conflict");
  EXPECT_EQ(Answered(cid, JoinTeam(TeamOf(dan), dan.id)), "false");
  EXPECT_EQ(Outcome(dan.Try(Listed(1))), "Conflict") << "not without a group to wait in";

  // The creator leaves by naming his group.
  ASSERT_EQ(Outcome(ann.Try(Leave(TeamOf(ann), "0123456789ABCDEF"))), "ok");
  // Ann sent an id that is not Bob's, and Bob is released all the same, so the partner is found
  // from the team and not from the argument.
  EXPECT_EQ(bob.Record("HasJoinedTagTeam"), "absent");
  EXPECT_THAT(TagsOf(bob), IsEmpty());
}

// Two teams are set up: Ann's is open with Bob waiting, and Cid's is formed with Dan. Eve belongs
// to neither. The attempts are collected first and then sent between two dumps, so a write shows
// up even when its call answered "ok".
TEST_F(ServerTagTeams, NoCallActsForAnotherPlayerOrChangesAnything) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  const Player cid = Join("Cid");
  const Player dan = Join("Dan");
  const Player eve = Join("Eve");
  Open(ann);
  ASSERT_EQ(Outcome(bob.Try(Apply(TeamOf(ann), bob.id))), "ok");
  Open(cid);
  ASSERT_EQ(Outcome(dan.Try(Apply(TeamOf(cid), dan.id))), "ok");
  ASSERT_EQ(Answered(dan, JoinTeam(TeamOf(cid), cid.id)), "true");
  const std::string nobody = "0123456789ABCDEF";
  const std::string forged = ann.ticket.substr(0, ann.ticket.size() - 1) + "x";

  // One call to send, the ticket to send it with, and the expected error name or "ok".
  struct Attempt {
    std::string ticket;
    Call call;
    const char* outcome;
  };
  std::vector<Attempt> attempts;
  // Only queues the call. Nothing is sent before the first dump is taken, so the order of these
  // lines does not change what the teams look like.
  const auto asEve = [&](Call call, const char* outcome) {
    attempts.push_back({eve.ticket, std::move(call), outcome});
  };

  std::vector<Call> calls = {
      Call::Of(CreateSharedGroup{TeamOf(ann)}),
      Call::Of(GetSharedGroupData{TeamOf(ann), {}, true}),
      Call::Of(UpdateSharedGroupData{TeamOf(ann), {{"TagTeamName", "Stolen"}}}),
      Call::Of(AddSharedGroupMembers{TeamOf(ann), {ann.id}}),
      Call::Of(RemoveSharedGroupMembers{TeamOf(ann), {bob.id}}),
      Function("CreateSharedGroupServer", {{"groupIDAdd", TeamOf(ann)}, {"memberAddID", ann.id}}),
      Apply(TeamOf(ann), bob.id),
      Withdraw(TeamOf(ann), bob.id),
      Function("AddMembersToGroup", {{"groupId", TeamOf(ann)}}),
      Function("SetUserReadOnlyJoinedTagTeam", {{"playerID", ann.id}, {"joinedTeam", "1"}}),
      JoinTeam(TeamOf(ann), ann.id),
      Accept(TeamOf(ann), bob.id),
      Leave(TeamOf(cid), dan.id),
      Listed(1),
  };
  // Each of the 14 calls goes out with no ticket, with an altered one and with a player's id in
  // place of a ticket, which makes 42 attempts. A ticket must be refused before the arguments
  // matter, so the expected answer is the same throughout.
  for (const Call& call : calls) {
    for (const std::string& ticket : {std::string(), forged, ann.id})
      attempts.push_back({ticket, call, "NotAuthenticated"});
  }

  // Eve names the others in every argument she can.
  for (const std::string& group : {TeamOf(ann), TeamOf(cid)}) {
    asEve(Call::Of(CreateSharedGroup{group}), "Forbidden");
    asEve(Function("CreateSharedGroupServer", {{"groupIDAdd", group}, {"memberAddID", eve.id}}), "Forbidden");
    asEve(Call::Of(UpdateSharedGroupData{group, {{"TagTeamName", "Stolen"}}}), "Forbidden");
    asEve(Call::Of(UpdateSharedGroupData{group, {{"JoinerMachineIndex", "1"}}}), "Forbidden");
    asEve(Call::Of(UpdateSharedGroupData{group, {}, {"PartnerID"}}), "Forbidden");
    for (const std::string& player : {ann.id, bob.id, cid.id, dan.id}) {
      asEve(Call::Of(AddSharedGroupMembers{group, {player}}), "Forbidden");
      // Eve's own id in the list must not carry another player in with it: the whole call is
      // refused, not just the second id.
      asEve(Call::Of(AddSharedGroupMembers{group, {eve.id, player}}), "Forbidden");
      asEve(Call::Of(RemoveSharedGroupMembers{group, {player}}), "Forbidden");
      asEve(Apply(group, player), "Forbidden");
      asEve(Withdraw(group, player), "Forbidden");
      asEve(Accept(group, player), "Forbidden");
      // The group and the creator must belong together. The matching pair is left out because it
      // is an ordinary request to join; for Cid's team it is queued below and is accepted.
      if (group != "TagTeamID_" + player) asEve(JoinTeam(group, player), "InvalidRequest");
    }
    // Cid's formed team refuses a stranger who wants to leave it. Ann's team has no partner yet,
    // so leaving it is accepted and does nothing.
    asEve(Leave(group, eve.id), group == TeamOf(cid) ? "Forbidden" : "ok");
  }
  asEve(Function("CreateSharedGroupServer", {{"groupIDAdd", TeamOf(eve)}, {"memberAddID", ann.id}}), "Forbidden");
  // Adding oneself is allowed in principle, so the answer is Conflict, because the team is full,
  // and not Forbidden. The direct call on the next line gets the same answer.
  asEve(Function("AddMembersToGroup", {{"groupId", TeamOf(cid)}}), "Conflict");
  asEve(Call::Of(AddSharedGroupMembers{TeamOf(cid), {eve.id}}), "Conflict");
  asEve(Call::Of(GetSharedGroupData{TeamOf(eve)}), "NotFound");
  asEve(Call::Of(RemoveSharedGroupMembers{TeamOf(eve), {eve.id}}), "NotFound");
  // Accepted as a call, but its answer is false; the last check of this test looks at that answer.
  asEve(JoinTeam(TeamOf(cid), cid.id), "ok");
  asEve(JoinTeam("TagTeamID_" + nobody, nobody), "NotFound");
  // Joining one's own team is invalid in itself. That is reported even though Eve has no group,
  // where the unknown creator on the line above gives NotFound.
  asEve(JoinTeam(TeamOf(eve), eve.id), "InvalidRequest");
  asEve(Accept(TeamOf(eve), eve.id), "NotFound");
  asEve(Leave("", ann.id), "ok");
  asEve(Listed(1), "Conflict");
  asEve(Listed(0), "InvalidRequest");
  for (const Player& other : {ann, bob, cid, dan}) {
    asEve(Function("SetUserReadOnlyJoinedTagTeam", {{"playerID", other.id}, {"joinedTeam", "1"}}), "Forbidden");
  }
  asEve(Call::Of(GetSharedGroupData{TeamOf(cid), {}, true}), "ok");

  // Taken after the sign-ins and the set-up, so that the attempts are all that lies between the
  // two dumps.
  const std::string before = Dump();
  for (const Attempt& attempt : attempts) {
    // The line and the id stay Eve's and only the ticket changes from attempt to attempt.
    EXPECT_EQ(Outcome(Player{eve.line, eve.id, attempt.ticket}.Try(attempt.call)), attempt.outcome)
        << attempt.call.Operation << ' ' << attempt.call.Request.json;
  }
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Answered(eve, JoinTeam(TeamOf(cid), cid.id)), "false") << "a formed team takes nobody";
}

// Games on one real server race to join the same open team: exactly one is its partner, and the others are not even
// members of it.
TEST_F(ServerTagTeams, OfGamesRacingToJoinAnOpenTeamExactlyOneWins) {
  constexpr int kJoiners = 6;
  // The process works on the fixture's database, and its four threads let requests from different
  // games overlap. With the in-process service they would not pass through a real server.
  const ServerProcess server(database, {"--threads", "4"});
  const Player creator = Player::LogIn(LineTo(server.Port()), "creator");
  Open(creator);

  std::vector<Player> joiners;
  for (int index = 0; index < kJoiners; ++index) {
    joiners.push_back(Player::LogIn(LineTo(server.Port()), "joiner-" + std::to_string(index)));
  }
  // Sized before the threads start: each one writes its own element and the vector never grows, so
  // no lock is needed.
  std::vector<std::string> answers(kJoiners);
  {
    // A jthread joins when it is destroyed, so the end of this block waits for every game. The
    // answers must not be read before that.
    std::vector<std::jthread> games;
    for (int index = 0; index < kJoiners; ++index) {
      // index is copied because the loop goes on changing it while the threads run.
      games.emplace_back([&, index] {
        const Player& joiner = joiners[static_cast<std::size_t>(index)];
        // Applying gets a statement of its own because the operands of + may be evaluated in
        // either order, and the join must come second.
        const std::string applied = Outcome(joiner.Try(Apply(TeamOf(creator), joiner.id)));
        answers[static_cast<std::size_t>(index)] =
            applied + ' ' + Answered(joiner, JoinTeam(TeamOf(creator), creator.id));
      });
    }
  }
  const auto winner = std::ranges::find_if(answers, [](const std::string& answer) { return answer.ends_with("true"); });
  ASSERT_NE(winner, answers.end());
  EXPECT_EQ(std::ranges::count_if(answers, [](const std::string& answer) { return answer.ends_with("true"); }), 1);
  for (const std::string& answer : answers) {
    // "ok false" applied in time but lost the race, and "Conflict false" came when the team was
    // already closed. "Conflict true" would mean that someone joined without having been let in as
    // an applicant.
    EXPECT_TRUE(answer == "ok true" || answer == "ok false" || answer == "Conflict false") << answer;
  }
  const Player& partner = joiners[static_cast<std::size_t>(winner - answers.begin())];
  // Losers who had applied must be gone from the members as well, not merely missing from
  // PartnerID.
  EXPECT_THAT(GroupOf(creator, TeamOf(creator)),
              ElementsAre("CreatorID=" + creator.id, "PartnerID=" + partner.id, "TagTeamName=Iron Pair",
                          "members: " + creator.id + ' ' + partner.id));
  for (const Player& joiner : joiners) {
    EXPECT_EQ(joiner.Record("HasJoinedTagTeam"), joiner.id == partner.id ? "1" : "absent");
  }
}

}  // namespace
}  // namespace clank::test
