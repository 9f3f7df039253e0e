/*
 * Plays tag teams through from both sides, with the game as creator in one test and as joiner in
 * the other. The game's calls go out through PlayFabFriendGroup and PlayFabLogin and answer by
 * events after some frames, while the other players speak to a service on the same database and
 * are answered at once. Fetched reads a group back from the server, so the checks rest on stored
 * state and not on what the game remembers. CPlayerData and Session hold static state that the
 * tests set by hand before a call that depends on it.
 */
#include <gmock/gmock.h>

#include "backend/Online.h"
#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "backend/login/PlayFabLogin.h"
#include "harness/Player.h"
#include "social/friends/PlayFabFriendGroup.h"
#include "support/ExpectedErrors.h"

namespace clank::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TagTeamCalls = Online;

// Another player on the game's own server, who plays without a game.
class Other {
 public:
  // The line given to the player captures this and is used again for each later request, so an
  // Other has to stay where it was built; a copy or a move would leave its player calling the old
  // object.
  explicit Other(const std::string& device)
      : player(Player::LogIn(
            [this](const std::string& batch) {
              return m_Service.Handle(batch, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
            },
            device)) {}

  // The same form as the id the game uses for its own team: the prefix, then the creator's id.
  std::string Team() const { return "TagTeamID_" + player.id; }
  // Takes the same two steps as the game's player does in the first test: create the group, then
  // set the creator statistic that puts a team on the list.
  void Open() const {
    player.Ask(protocol::CreateSharedGroup{Team()});
    player.Run("UpdateTeamCreatorStatistic", {{"isTeamCreator", 1}});
  }

 private:
  // Must stay above player. Members are initialised in the order of their declaration, and the
  // login that builds player already goes through this service.
  server::Service m_Service{BuiltInDatabasePath()};

 public:
  const Player player;
};

// The last answer about the group, fetched now.
protocol::GetSharedGroupDataResult Fetched(const std::string& group) {
  // Returns a copy, so a result kept by a test still shows the group as it was then, whatever is
  // fetched later.
  auto& heard = Heard<CFabEvent_GetSharedGroupDataSuccess>();
  PlayFabFriendGroup::GetSharedGroupData(group);
  RunFrames(3);
  EXPECT_EQ(heard.back().m_GroupID, group);
  return heard.back().m_Result;
}

TEST_F(TagTeamCalls, ACreatorMakesHisTeamListsItAcceptsAnApplicantAndLeaves) {
  LaunchOnline();
  const std::string me = Session::m_PlayerPlayFabID;
  const std::string team = "TagTeamID_" + me;
  const Other bob("bob");
  const Other cid("cid");
  auto& created = Heard<CFabEvent_CreateSharedGroupSuccess>();
  auto& accepted = Heard<CFabEvent_CreatorAcceptJoinerResult>();
  auto& errors = Heard<CFabEvent_DisplayError>();

  CPlayerData::m_TagTeamName = "Iron Pair";
  PlayFabFriendGroup::CreateSharedGroup(team);
  PlayFabLogin::PF_AddUserTeamCreatorStatistics(true);
  RunFrames(3);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].m_GroupID, team);
  PlayFabFriendGroup::UpdateSharedGroupData(team, "TagTeamName", CPlayerData::m_TagTeamName);

  // Cid's open team is on the list, and the player's own is not.
  cid.Open();
  PlayFabLogin::PF_GetTagTeamCreatorLeaderboard();
  RunFrames(3);
  ASSERT_EQ(PlayFabLogin::m_TagTeamCreatorDataList.size(), 1u);
  EXPECT_EQ(PlayFabLogin::m_TagTeamCreatorDataList[0].playfabID, cid.player.id);

  // Applying means adding oneself to the group, so Bob becomes its second member before anybody
  // has accepted him.
  bob.player.Run("AddSharedGroupMembersServer",
                 {{"groupIDAdd", team}, {"playfabIDsAdd", protocol::TextList{bob.player.id}}});
  EXPECT_THAT(Fetched(team).Members, ElementsAre(me, bob.player.id));
  // Two members do not make a formed team; the creator's acceptance below does.
  EXPECT_FALSE(PlayFabFriendGroup::IsOwnFormedTeam(Fetched(team), me));

  {
    // The log lives only in this block, around the one call by the game that is meant to be
    // refused.
    const ExpectedErrors log;
    PlayFabFriendGroup::TagTeamCreatorAcceptJoiner(team, cid.player.id);
    RunFrames(3);
    EXPECT_THAT(accepted, IsEmpty()) << "Cid never applied, and a refusal answers nothing";
    EXPECT_EQ(errors.size(), 1u);
  }
  PlayFabFriendGroup::TagTeamCreatorAcceptJoiner(team, bob.player.id);
  RunFrames(3);
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0].m_JoinerID, bob.player.id);
  EXPECT_TRUE(accepted[0].m_CanJoin);
  // Written after the acceptance and before the fetch, so formed holds both the team and the index
  // 2.
  PlayFabFriendGroup::UpdateSharedGroupData(team, "CreatorMachineIndex", "2");
  const protocol::GetSharedGroupDataResult formed = Fetched(team);
  EXPECT_TRUE(PlayFabFriendGroup::IsOwnFormedTeam(formed, me));
  EXPECT_TRUE(PlayFabFriendGroup::IsOwnFormedTeam(formed, bob.player.id));
  // The question is put for a given player: the same data say yes for either member and no for
  // Cid, who is in neither seat.
  EXPECT_FALSE(PlayFabFriendGroup::IsOwnFormedTeam(formed, cid.player.id)) << "a stranger's team is not his";
  EXPECT_EQ(PlayFabFriendGroup::MachineIndexOf(formed, "CreatorMachineIndex"), 2);

  // Bob, who is taken, applies to Cid's team, and Cid is told no.
  bob.player.Run("AddSharedGroupMembersServer",
                 {{"groupIDAdd", cid.Team()}, {"playfabIDsAdd", protocol::TextList{bob.player.id}}});
  EXPECT_FALSE(cid.player
                   .Run("TagTeamCreatorAcceptJoiner", {{"currentGroupID", cid.Team()},
                                                       {"currentJoinerID", bob.player.id},
                                                       {"keyCheck", protocol::TextList{"HasJoinedTagTeam"}},
                                                       {"teamName", ""}})
                   .ReturnedTrue());

  // Leaving names the player's own group, with whatever partner.
  CPlayerData::m_TagGroupID = team;
  // This partner id is not Bob's, and the team is dissolved all the same, since m_TagGroupID names
  // the group to leave.
  PlayFabFriendGroup::TagTeamLeaveTeam("0123456789ABCDEF");
  RunFrames(3);
  EXPECT_FALSE(PlayFabFriendGroup::IsOwnFormedTeam(Fetched(team), me));
  EXPECT_THAT(Fetched(team).Members, IsEmpty());
  // Still the one error from Cid's refusal, so leaving has added none.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TagTeamCalls, AJoinerJoinsAtOnceAndWithdrawsEveryOtherApplication) {
  LaunchOnline();
  const std::string me = Session::m_PlayerPlayFabID;
  const Other ann("ann");
  const Other bob("bob");
  ann.Open();
  bob.Open();

  PlayFabFriendGroup::AddSharedGroupMembersServer(bob.Team(), me);
  PlayFabFriendGroup::AddSharedGroupMembersServer(ann.Team(), me);
  RunFrames(3);
  EXPECT_THAT(Fetched(bob.Team()).Members, ElementsAre(bob.player.id, me));
  // The list of applications is set by hand. It includes Ann's team, which the withdrawal has to
  // spare on the server although it empties the whole list.
  CPlayerData::m_JoinedTeamIdList = {bob.Team(), ann.Team()};
  PlayFabFriendGroup::TagTeamJoinerJoinTeam(ann.Team(), ann.player.id);
  // The id passed is the team to keep: afterwards Bob's group has lost the player, while Ann's
  // still has him.
  PlayFabFriendGroup::RemoveAllJoinedTagTeamGroup(ann.Team());
  PlayFabFriendGroup::UpdateSharedGroupData(ann.Team(), "JoinerMachineIndex", "1");
  RunFrames(3);
  EXPECT_THAT(CPlayerData::m_JoinedTeamIdList, IsEmpty());
  EXPECT_THAT(Fetched(bob.Team()).Members, ElementsAre(bob.player.id));
  const protocol::GetSharedGroupDataResult team = Fetched(ann.Team());
  EXPECT_THAT(team.Members, ElementsAre(ann.player.id, me));
  // Ann has done nothing since opening her team; the joiner's own call is enough to form it.
  EXPECT_TRUE(PlayFabFriendGroup::IsOwnFormedTeam(team, me));
  EXPECT_EQ(PlayFabFriendGroup::MachineIndexOf(team, "JoinerMachineIndex"), 1);
  EXPECT_EQ(PlayFabFriendGroup::MachineIndexOf(team, "CreatorMachineIndex"), 0) << "none written";

  // A robot's index that a peer wrote is one of three, or the first.
  for (const char* text : {"3", "-1", "12", "x", "", "1 "}) {
    // Indices run from 0 to 2 and the whole text has to be one of them: 3 is just past the end,
    // and neither 12 nor a 1 followed by a space is read as 1.
    protocol::GetSharedGroupDataResult written;
    written.Data["JoinerMachineIndex"].Value = text;
    EXPECT_EQ(PlayFabFriendGroup::MachineIndexOf(written, "JoinerMachineIndex"), 0) << text;
  }

  // The partner leaves with an empty group id too: the server knows his team.
  CPlayerData::m_TagGroupID.clear();
  PlayFabFriendGroup::TagTeamLeaveTeam("");
  RunFrames(3);
  EXPECT_FALSE(PlayFabFriendGroup::IsOwnFormedTeam(Fetched(ann.Team()), me));

  // Signed out, nothing goes.
  auto& heard = Heard<CFabEvent_GetSharedGroupDataSuccess>();
  const std::size_t before = heard.size();
  // Comes after the last Fetched, which needs a signed-in player to get its answer.
  Session::m_PlayerPlayFabID.clear();
  CPlayerData::m_JoinedTeamIdList = {bob.Team()};
  PlayFabFriendGroup::RemoveAllJoinedTagTeamGroup("");
  PlayFabFriendGroup::GetSharedGroupData(ann.Team());
  RunFrames(3);
  EXPECT_EQ(heard.size(), before);
  // The list was filled again so that it would show if the call emptied it; signed out, it keeps
  // Bob's team for later.
  EXPECT_THAT(CPlayerData::m_JoinedTeamIdList, ElementsAre(bob.Team()));
}

}  // namespace
}  // namespace clank::test
