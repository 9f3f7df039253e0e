/*
 * Takes PlayFabGuild through the life of a guild, from creation to deletion, with the game's
 * player as administrator of one guild and Bob of another. The wrapper's calls answer during
 * RunFrames by changing its static maps GroupNameById and EntityGroupPairs, or by logging a
 * warning when the server refuses. Bob acts through his own service on the same database, which
 * also shows what the server really holds. The steps build on one another, so their order matters.
 */
#include <gmock/gmock.h>

#include "backend/Online.h"
#include "backend/gateway/Session.h"
#include "harness/Player.h"
#include "social/guilds/PlayFabGuild.h"
#include "support/ExpectedErrors.h"

namespace clank::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using GuildWrapper = Online;

// The wrapper's automatic second steps are the other side's to take, so the server refuses them.
TEST_F(GuildWrapper, CreatesListsInvitesAdmitsKicksAndDeletesWithEachRefusal) {
  LaunchOnline();
  const std::string me = Session::m_PlayerPlayFabID;
  const protocol::EntityKey mine = PlayFabGuild::EntityKeyMaker(me, protocol::kPlayerEntity);
  server::Service service(BuiltInDatabasePath());
  const Player bob = Player::LogIn(
      [&](const std::string& batch) {
        return service.Handle(batch, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
      },
      "bob");
  const protocol::EntityKey bobs = PlayFabGuild::EntityKeyMaker(bob.id, protocol::kPlayerEntity);
  const ExpectedErrors log;

  PlayFabGuild::CreateGroup("Rust Club");
  // The same name again: the second call is refused, which leaves one guild and exactly one
  // warning.
  PlayFabGuild::CreateGroup("Rust Club");
  RunFrames(3);
  ASSERT_EQ(PlayFabGuild::GroupNameById.size(), 1u);
  // The new id is learnt from the map, and copied because the map is cleared next.
  const std::string guild = PlayFabGuild::GroupNameById.begin()->first;
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("That name is taken")));
  // Emptied so that the name found afterwards can only have come from ListGroups.
  PlayFabGuild::GroupNameById.clear();
  PlayFabGuild::ListGroups();
  RunFrames(3);
  EXPECT_THAT(PlayFabGuild::GroupNameById, ElementsAre(Pair(guild, "Rust Club")));

  // The invitation stands, but only Bob may take it.
  PlayFabGuild::InviteToGroup(guild, bobs);
  // More frames than elsewhere, as the wrapper's own second call follows the answer to the first.
  RunFrames(5);
  EXPECT_THAT(log.warnings.back(), HasSubstr("Only the player who was invited accepts"));
  EXPECT_THAT(PlayFabGuild::EntityGroupPairs, IsEmpty());
  bob.Ask(protocol::AcceptGroupInvitation{{{guild, protocol::kGroupEntity}, bobs}});
  EXPECT_EQ(bob.Ask(protocol::ListMembership{}).Groups.size(), 1u);

  PlayFabGuild::KickMember(guild, bobs);
  RunFrames(3);
  EXPECT_THAT(bob.Ask(protocol::ListMembership{}).Groups, IsEmpty());
  // An administrator may admit a player directly; Bob is a member again without accepting
  // anything.
  PlayFabGuild::AddMemberToGroup(guild, bobs);
  RunFrames(3);
  EXPECT_EQ(bob.Ask(protocol::ListMembership{}).Groups.size(), 1u);

  // Bob's own guild: the player applies, and only Bob may accept.
  const std::string bobsGuild = bob.Ask(protocol::CreateGroup{"Bolt Club"}).Group.Id;
  const std::size_t warnings = log.warnings.size();
  PlayFabGuild::ApplyToGroup(bobsGuild, mine);
  RunFrames(5);
  // Exactly one warning more: the application itself went through, and just the automatic
  // acceptance was refused.
  ASSERT_EQ(log.warnings.size(), warnings + 1);
  EXPECT_THAT(log.warnings.back(), HasSubstr("Only the guild's administrator does that"));
  bob.Ask(protocol::AcceptGroupApplication{{{bobsGuild, protocol::kGroupEntity}, mine}});
  PlayFabGuild::ListGroups();
  RunFrames(3);
  EXPECT_EQ(PlayFabGuild::GroupNameById.size(), 2u);

  // Not his to delete, nor to kick from; his own goes.
  for (const auto& refused : {std::function([&] { PlayFabGuild::DeleteGroup(bobsGuild); }),
                              std::function([&] { PlayFabGuild::KickMember(bobsGuild, bobs); }),
                              std::function([&] { PlayFabGuild::InviteToGroup(bobsGuild, mine); })}) {
    // The player is a member of Bob's guild by now, but membership gives no right to delete, kick
    // or invite.
    refused();
    RunFrames(3);
    EXPECT_THAT(log.warnings.back(), HasSubstr("Only the guild's administrator does that"));
  }
  // A pair is put in by hand, so that the deletion has one of this guild to clear away.
  PlayFabGuild::EntityGroupPairs.insert({bob.id, guild});
  PlayFabGuild::DeleteGroup(guild);
  RunFrames(3);
  EXPECT_THAT(PlayFabGuild::GroupNameById, ElementsAre(Pair(bobsGuild, "Bolt Club")));
  EXPECT_THAT(PlayFabGuild::EntityGroupPairs, IsEmpty());
  // Bob was in two guilds, this one and his own; the deletion ends his membership here and leaves
  // him one.
  EXPECT_EQ(bob.Ask(protocol::ListMembership{}).Groups.size(), 1u);
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace clank::test
