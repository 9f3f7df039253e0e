/*
 * Follows guilds from creation to deletion through the group calls, and then checks that outsiders
 * can change nothing. Each player is named in a call by an entity key made from his id, while the
 * ticket tells who is calling, so the tests can set the two against each other. GuildsOf reads the
 * outcome back from the player's own memberships. The second test takes a dump of the stored data,
 * runs refused calls with bad tickets and with Eve's good one, and expects the dump to be the
 * same.
 */
#include "protocol/api/Groups.h"
#include "server/ServerTest.h"

namespace clank::test {
namespace {

using ServerGuilds = ServerTest;

EntityKey Entity(const Player& player) {
  return {player.id, kPlayerEntity};
}

// "name role" for each of the player's guilds.
std::vector<std::string> GuildsOf(const Player& player) {
  // Only the first role of a guild is shown, and a guild that comes without roles reads as "none",
  // so front() is not called on an empty list.
  std::vector<std::string> lines;
  for (const GroupWithRoles& group : player.Ask(ListMembership{}).Groups) {
    lines.push_back(group.GroupName + ' ' + (group.Roles.empty() ? "none" : group.Roles.front().RoleName));
  }
  return lines;
}

// One guild goes through its whole life, and each step relies on the memberships left by the one
// before. Cid, for instance, comes in by application, is removed, and is then added directly.
TEST_F(ServerGuilds, TheAdministratorInvitesAdmitsAndRemovesAndEachPlayerAnswersForHimself) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  const Player cid = Join("Cid");
  const CreateGroupResult made = ann.Ask(CreateGroup{"Rust Club"});
  const EntityKey guild = made.Group;
  EXPECT_EQ(guild.Type, "group");
  // A guild name can be held once, whoever asks for it.
  EXPECT_EQ(Outcome(bob, CreateGroup{"Rust Club"}), "Conflict");
  // Refused as names: an empty one, one of two characters, one that begins with a space, and one
  // of 26 characters.
  for (const std::string& name : {std::string(), std::string("Ru"), std::string(" Rust"), std::string(26, 'r')}) {
    EXPECT_EQ(Outcome(bob, CreateGroup{name}), "InvalidRequest") << name;
  }
  EXPECT_THAT(GuildsOf(ann), ElementsAre("Rust Club Administrators"));

  // An invitation is the invited player's to take; the administrator's own try at it is refused.
  ann.Ask(InviteToGroup{{guild, Entity(bob)}});
  EXPECT_EQ(Outcome(ann, AcceptGroupInvitation{{guild, Entity(bob)}}), "Forbidden");
  // Cid names himself, so he may answer, but there is no invitation to find. That is why this
  // differs from Ann's refusal above.
  EXPECT_EQ(Outcome(cid, AcceptGroupInvitation{{guild, Entity(cid)}}), "NotFound") << "Cid was not invited";
  bob.Ask(AcceptGroupInvitation{{guild, Entity(bob)}});
  EXPECT_THAT(GuildsOf(bob), ElementsAre("Rust Club Members"));
  EXPECT_EQ(Outcome(bob, InviteToGroup{{guild, Entity(cid)}}), "Forbidden") << "only the administrator invites";

  // An application is the administrator's to accept; the applicant's own try at it is refused.
  EXPECT_EQ(Outcome(cid, ApplyToGroup{{guild, Entity(bob)}}), "Forbidden");
  cid.Ask(ApplyToGroup{{guild, Entity(cid)}});
  EXPECT_EQ(Outcome(cid, AcceptGroupApplication{{guild, Entity(cid)}}), "Forbidden");
  // Ann has the right to accept, so what fails here is the search for an application. Bob is a
  // member, but he came in by invitation.
  EXPECT_EQ(Outcome(ann, AcceptGroupApplication{{guild, Entity(bob)}}), "NotFound") << "Bob did not apply";
  ann.Ask(AcceptGroupApplication{{guild, Entity(cid)}});
  EXPECT_THAT(GuildsOf(cid), ElementsAre("Rust Club Members"));

  EXPECT_EQ(Outcome(bob, RemoveMembers{{guild, {Entity(cid)}}}), "Forbidden");
  // The administrator cannot remove herself and leave the guild without one; deleting it is a
  // separate call.
  EXPECT_EQ(Outcome(ann, RemoveMembers{{guild, {Entity(ann)}}}), "InvalidRequest");
  ann.Ask(RemoveMembers{{guild, {Entity(cid)}}});
  // Removing someone who is no longer a member is accepted, unlike adding someone who is one
  // already, which is a conflict further down.
  ann.Ask(RemoveMembers{{guild, {Entity(cid)}}});
  EXPECT_THAT(GuildsOf(cid), IsEmpty());
  EXPECT_EQ(Outcome(bob, AddMembers{{guild, {Entity(cid)}}}), "Forbidden");
  ann.Ask(AddMembers{{guild, {Entity(cid)}}});
  EXPECT_EQ(Outcome(ann, AddMembers{{guild, {Entity(cid)}}}), "Conflict");
  EXPECT_THAT(GuildsOf(cid), ElementsAre("Rust Club Members"));

  EXPECT_EQ(Outcome(bob, DeleteGroup{guild}), "Forbidden");
  ann.Ask(DeleteGroup{guild});
  for (const Player& player : {ann, bob, cid}) EXPECT_THAT(GuildsOf(player), IsEmpty());
  // The guild is gone for its former administrator as well, so the answer is NotFound and not
  // Forbidden.
  EXPECT_EQ(Outcome(ann, DeleteGroup{guild}), "NotFound");
  // Deleting a guild frees its name; the same request was a conflict for Bob while the guild
  // stood.
  ann.Ask(CreateGroup{"Rust Club"});
}

// The guild and Bob's open invitation are set up first, so that the calls below have something
// real to change if they were let through.
TEST_F(ServerGuilds, NoCallActsForAnotherPlayerOrChangesAnything) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  const Player eve = Join("Eve");
  const EntityKey guild = ann.Ask(CreateGroup{"Rust Club"}).Group;
  ann.Ask(InviteToGroup{{guild, Entity(bob)}});
  const EntityKey nobody{"0123456789ABCDEF", kPlayerEntity};
  // Bob's id is a real one, but the type does not fit a player.
  const EntityKey wrongType{bob.id, "group"};

  const std::vector<Call> calls = {
      Call::Of(ListMembership{}),
      Call::Of(CreateGroup{"Eve's Own"}),
      Call::Of(DeleteGroup{guild}),
      Call::Of(InviteToGroup{{guild, Entity(eve)}}),
      Call::Of(AcceptGroupInvitation{{guild, Entity(bob)}}),
      Call::Of(ApplyToGroup{{guild, Entity(eve)}}),
      Call::Of(AcceptGroupApplication{{guild, Entity(eve)}}),
      Call::Of(AddMembers{{guild, {Entity(eve)}}}),
      Call::Of(RemoveMembers{{guild, {Entity(ann)}}}),
  };
  std::vector<std::pair<std::string, Call>> attempts;
  // Differs from Ann's real ticket in the last character only.
  const std::string forged = ann.ticket.substr(0, ann.ticket.size() - 1) + "x";
  for (const Call& call : calls) {
    // Nine calls with three bad tickets each make 27 attempts, and the ticket has to be refused
    // whatever the call asks for.
    for (const std::string& ticket : {std::string(), forged, ann.id}) attempts.push_back({ticket, call});
  }
  // Here Eve's ticket is good, and the outcome shows what stops her. Answering for Bob is
  // Forbidden, while answering for herself is NotFound, as she has no invitation. Every row is a
  // refusal, which lets the dumps be compared afterwards.
  std::vector<std::pair<Call, const char*>> asEve = {
      {Call::Of(ListMembership{Entity(ann)}), "Forbidden"},
      {Call::Of(DeleteGroup{guild}), "Forbidden"},
      {Call::Of(InviteToGroup{{guild, Entity(eve)}}), "Forbidden"},
      {Call::Of(AcceptGroupInvitation{{guild, Entity(bob)}}), "Forbidden"},
      {Call::Of(AcceptGroupInvitation{{guild, Entity(eve)}}), "NotFound"},
      {Call::Of(ApplyToGroup{{guild, Entity(bob)}}), "Forbidden"},
      {Call::Of(AcceptGroupApplication{{guild, Entity(eve)}}), "Forbidden"},
      {Call::Of(AddMembers{{guild, {Entity(eve)}}}), "Forbidden"},
      {Call::Of(RemoveMembers{{guild, {Entity(ann)}}}), "Forbidden"},
      {Call::Of(CreateGroup{"Rust Club"}), "Conflict"},
      {Call::Of(ApplyToGroup{{{"ffffffffffffffff", kGroupEntity}, Entity(eve)}}), "NotFound"},
      {Call::Of(ApplyToGroup{{{guild.Id, kPlayerEntity}, Entity(eve)}}), "InvalidRequest"},
      {Call::Of(InviteToGroup{{guild, nobody}}), "Forbidden"},
  };

  // Read after the setup and before the first attempt; a dump taken earlier would differ by the
  // guild itself.
  const std::string before = Dump();
  for (const auto& [ticket, call] : attempts) {
    EXPECT_EQ(Outcome(Player{eve.line, eve.id, ticket}.Try(call)), "NotAuthenticated") << call.Operation;
  }
  for (const auto& [call, outcome] : asEve) {
    EXPECT_EQ(Outcome(eve.Try(call)), outcome) << call.Operation << ' ' << call.Request.json;
  }
  EXPECT_EQ(Dump(), before);
  // Eve got Forbidden for this same unknown player. Only Ann, who may invite, learns that the id
  // belongs to nobody, so the right to invite is settled before the invited player is looked up.
  EXPECT_EQ(Outcome(ann, InviteToGroup{{guild, nobody}}), "NotFound");
  EXPECT_EQ(Outcome(ann, InviteToGroup{{guild, wrongType}}), "InvalidRequest");
  // The administrator's two failed invitations must leave nothing behind either.
  EXPECT_EQ(Dump(), before);
}

}  // namespace
}  // namespace clank::test
