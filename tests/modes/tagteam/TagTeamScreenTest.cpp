/*
 * Checks the tag team rounds and memberships in three ways: static functions called with tables of
 * inputs, the screen opened from the menu, and server answers delivered as events. Wins, round
 * time, team name and group id are static in CPlayerData and the membership is static in
 * PlayFabLogin, so a test sets them first, lets the screen or an event act on them, and reads them
 * back. Tests that open the screen have to go through the menu before they ask for it, because it
 * is looked up in the loaded level.
 */
#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "backend/login/PlayFabLogin.h"
#include "core/profile/CPlayerData.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/tagteam/TagTeamScreen_UI.h"
#include "social/friends/PlayFabFriendGroup.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using Membership = ETagTeamMembership;

// The lookup is dereferenced at once, so a level that contains the screen has to be loaded before
// the call.
TagTeamScreen_UI& Screen() {
  return *Scene::Level().Find<TagTeamScreen_UI>("TagTeamScreen");
}

// Keeps the teams' order, so comparing with a literal list checks the ranking as well as the
// counts.
std::vector<int> WinsOf(const std::array<TagTeamData, 9>& teams) {
  std::vector<int> wins;
  for (const TagTeamData& team : teams) wins.push_back(team.winCount);
  return wins;
}

// Puts each text into the Value of its key's record and leaves the record's other fields at their
// defaults.
protocol::GetSharedGroupDataResult GroupOf(const std::map<std::string, std::string>& data,
                                           std::vector<std::string> members) {
  protocol::GetSharedGroupDataResult group;
  for (const auto& [key, value] : data) group.Data[key].Value = value;
  group.Members = std::move(members);
  return group;
}

TEST(TagTeamRound, TheHouseTeamsGainAStepEveryHalfHourUpToFive) {
  struct Case {
    double clock;
    std::vector<int> wins;
  };
  // The clock counts seconds and a step takes 1800 of them: 1799 still gives the starting wins,
  // 1800 the first step and 9000 = 5 x 1800 the fifth. 500000 gives the same list as 9000, which
  // pins the upper limit.
  for (const Case& c : {Case{0, {5, 4, 3, 2, 1, 0, 0, 0, 0}}, Case{1799, {5, 4, 3, 2, 1, 0, 0, 0, 0}},
                        Case{1800, {7, 6, 5, 3, 2, 1, 1, 1, 1}}, Case{9000, {15, 12, 9, 7, 5, 3, 2, 1, 1}},
                        Case{500000, {15, 12, 9, 7, 5, 3, 2, 1, 1}}}) {
    EXPECT_EQ(WinsOf(TagTeamScreen_UI::FakeTeams(c.clock)), c.wins) << c.clock;
  }
  EXPECT_EQ(TagTeamScreen_UI::FakeTeams(0)[0].name, "Silver Raven");
}

TEST(TagTeamRound, ThePrizeGoesByRank) {
  TagTeamScreen_UI prizes;
  struct Case {
    int rank;
    ECrateType crate;
    int coins, gems;
  };
  // Both sides of each boundary are listed: the prize changes from rank 1 to 2 and from 3 to 4.
  // Rank 0 pays like rank 1, and rank 10 still pays like rank 4.
  for (const Case& c : {Case{0, ECrateType::Super, 16500, 20}, Case{1, ECrateType::Super, 16500, 20},
                        Case{2, ECrateType::Normal, 8000, 10}, Case{3, ECrateType::Normal, 8000, 10},
                        Case{4, ECrateType::Normal, 4000, 5}, Case{10, ECrateType::Normal, 4000, 5}}) {
    const TagTeamScreen_UI::Prize prize = prizes.PrizeFor(c.rank);
    EXPECT_EQ(prize.crate, c.crate) << c.rank;
    EXPECT_EQ(prize.coins, c.coins) << c.rank;
    EXPECT_EQ(prize.gems, c.gems) << c.rank;
  }
}

TEST(TagTeamRound, TheCountdownReadsInDaysHoursMinutesAndSeconds) {
  // 3725.4 seconds split into 1 hour, 2 minutes and 5 seconds, and the fraction is not shown.
  // Minutes and seconds are padded to two digits, days and hours are not.
  EXPECT_EQ(TagTeamScreen_UI::TimerText(3600 + 120 + 5.4f), "0d 1h 02m 05s");
  EXPECT_EQ(TagTeamScreen_UI::TimerText(59), "0d 0h 00m 59s");
  EXPECT_EQ(TagTeamScreen_UI::TimerText(9), "0d 0h 00m 09s");
  EXPECT_EQ(TagTeamScreen_UI::TimerText(86400), "1d 0h 00m 00s");
}

TEST(TagTeamMembership, TheLastMembershipTagWins) {
  // held is the membership before the tags are read. An empty list keeps it, but a list with tags
  // of which none names a membership gives None, as the last case shows with Creator. An unrelated
  // tag after a membership tag, such as title.Friend, does not undo it.
  const auto of = [](std::vector<std::string> tags, Membership held = Membership::None) {
    return TagTeamScreen_UI::MembershipOfTags(tags, held);
  };
  EXPECT_EQ(of({"title.TagTeamCreatorPending", "title.TagTeamCreator"}), Membership::Creator);
  EXPECT_EQ(of({"title.TagTeamCreator", "title.TagTeamCreatorPending"}), Membership::PendingCreator);
  EXPECT_EQ(of({"title.TagTeamJoiner", "title.Friend"}), Membership::Joiner);
  EXPECT_EQ(of({}, Membership::Joiner), Membership::Joiner);
  EXPECT_EQ(of({"title.", "title.Other"}, Membership::Creator), Membership::None);
}

TEST(TagTeamRound, AWinningRoundPaysOnceAndAnEmptyOneStartsAgain) {
  OpenMenu("starter");
  // The house teams end at 15 wins at most, so 16 put the player first. The time is just past
  // 86400 seconds, one day, which ends the round and opens the prize window.
  CPlayerData::m_TagTeamData.winCount = 16;
  CPlayerData::m_TagTeamWinAmount = 16;
  CPlayerData::TagTeamTimePassed = 86400.5;
  Tap("MainMenu/tagTeam");
  EXPECT_TRUE(Shows("TagTeamScreen/mainScreen"));
  ASSERT_TRUE(Shows("collectPrize"));
  EXPECT_EQ(Screen().m_PlayerRanking, 1);
  EXPECT_EQ(TextOf("rewardRank"), "Rank 1");

  Tap("collectPrize/confirm");
  EXPECT_FALSE(Shows("collectPrize"));
  EXPECT_EQ(CPlayerData::m_TagTeamData.winCount, 0);
  EXPECT_EQ(CPlayerData::m_TagTeamWinAmount, 0);
  // A new round has begun. The bound leaves room for time that passes while the tap is handled.
  EXPECT_LT(CPlayerData::TagTeamTimePassed, 5);
  // Pressed again from code, nothing more is paid.
  CPlayerData::m_TagTeamData.winCount = 0;
  Screen().CollectPrizes();
  EXPECT_FALSE(Shows("collectPrize"));

  // A round without wins starts again at once, without a prize.
  CPlayerData::TagTeamTimePassed = 86401;
  // Nothing is tapped here: the running frames alone have to notice the ended round and restart
  // it.
  RunFrames(2);
  EXPECT_FALSE(Shows("collectPrize"));
  EXPECT_LT(CPlayerData::TagTeamTimePassed, 5);
}

TEST(TagTeamRound, EightWinsAgainstTheLateHouseTeamsRankFourth) {
  OpenMenu("starter");
  // At 9000 seconds the house teams stand at 15, 12, 9, 7, 5, 3, 2, 1 and 1. Eight wins fit
  // between 9 and 7, which is rank 4 counted from one and row rank3 counted from zero.
  CPlayerData::m_TagTeamData.winCount = 8;
  CPlayerData::TagTeamTimePassed = 9000;
  Tap("MainMenu/tagTeam");
  EXPECT_EQ(Screen().m_PlayerRanking, 4);
  EXPECT_EQ(TextOf("playerRank"), "Rank 4");
  EXPECT_EQ(TextOf("rank0/name"), "Silver Raven");
  EXPECT_EQ(TextOf("rank3/wins"), "8");
  // Nine house teams and the player's own record.
  EXPECT_EQ(Screen().m_TagTeamDataList.size(), 10U);
  // The screen keeps its house teams: a second look adds none.
  Tap("mainScreen/back");
  Tap("MainMenu/tagTeam");
  EXPECT_EQ(Screen().m_TagTeamDataList.size(), 10U);
}

TEST(TagTeamMembership, ANameOfThreeLettersMakesAnOpenTeamOnTheServer) {
  OpenMenu("starter");
  // The player's server id becomes part of the group id used below, so the test goes no further
  // until the sign-in data is there.
  ASSERT_TRUE(RunUntil([] { return Session::m_FinishedAllDataLoading; }, 15));
  Tap("MainMenu/tagTeam");
  Tap("create");
  // One letter short of the minimum: confirming must leave the membership at None and the name
  // window open.
  CPlayerData::SetTagTeamName("ab");
  Tap("createName/confirm");
  EXPECT_EQ(PlayFabLogin::m_TagTeamMembership, Membership::None);
  // Its own close refuses to go without a name.
  Tap("createName/close");
  EXPECT_TRUE(Shows("createName"));

  CPlayerData::SetTagTeamName("Duo");
  Tap("createName/confirm");
  EXPECT_FALSE(Shows("createName"));
  EXPECT_EQ(PlayFabLogin::m_TagTeamMembership, Membership::PendingCreator);
  EXPECT_TRUE(Shows("pendingCreatorButtons"));
  EXPECT_EQ(TextOf("teamName"), "Duo");

  // The group on the server has the name: its answer gives it to the ranking record, or else empties the record's.
  CPlayerData::m_TagTeamData.name = "?";
  PlayFabFriendGroup::GetSharedGroupData("TagTeamID_" + Session::m_PlayerPlayFabID);
  // Waits for any change from the marker, since both a found name and an emptied one replace it.
  // The comparison after it tells the two apart.
  ASSERT_TRUE(RunUntil([] { return CPlayerData::m_TagTeamData.name != "?"; }, 10));
  EXPECT_EQ(CPlayerData::m_TagTeamData.name, "Duo");
  EXPECT_TRUE(Screen().m_PendingJoinersIDList.empty());
}

TEST(TagTeamMembership, AStrangersFormedTeamIsNoneOfThePlayers) {
  OpenMenu("starter");
  const std::string me = Session::m_PlayerPlayFabID;
  PlayFabLogin::m_TagTeamMembership = Membership::Joiner;
  CPlayerData::m_TagGroupID = "TagTeamID_C";
  CPlayerData::SetTagTeamName("Ours");
  // This group is formed, with a creator and a partner, but neither is the player and its id is
  // not the one held. Membership, name and group id must therefore all stay as they were.
  Deliver(CFabEvent_GetSharedGroupDataSuccess{
      "TagTeamID_X", GroupOf({{"CreatorID", "X"}, {"PartnerID", "Y"}, {"TagTeamName", "Theirs"}}, {"X", "Y"})});
  EXPECT_EQ(PlayFabLogin::m_TagTeamMembership, Membership::Joiner);
  EXPECT_EQ(CPlayerData::m_TagTeamName, "Ours");
  EXPECT_EQ(CPlayerData::m_TagGroupID, "TagTeamID_C");

  // The own formed team: the partner's robot number is used only when it is 0 to 2.
  for (const auto& [text, index] : std::vector<std::pair<std::string, int>>{{"2", 2}, {"7", 0}, {"-1", 0}, {"x", 0}}) {
    // Set again in each pass, because the pass before ended as Creator. The robot index starts at
    // 1, so that both an accepted 2 and a fallback to 0 show as a change.
    PlayFabLogin::m_TagTeamMembership = Membership::PendingCreator;
    RobotDownload::m_TagPartnerMachineIndex = 1;
    Deliver(CFabEvent_GetSharedGroupDataSuccess{
        "TagTeamID_" + me,
        GroupOf({{"CreatorID", me}, {"PartnerID", "J"}, {"JoinerMachineIndex", text}, {"TagTeamName", "Pair"}},
                {me, "J"})});
    EXPECT_EQ(PlayFabLogin::m_TagTeamMembership, Membership::Creator) << text;
    EXPECT_EQ(RobotDownload::m_TagPartnerMachineIndex, index) << text;
    EXPECT_EQ(CPlayerData::m_TagGroupID, "TagTeamID_" + me);
    EXPECT_EQ(CPlayerData::m_TagTeamName, "Pair");
  }

  // The team's own group, no longer formed, ends the team; leaving works without a group id too.
  Deliver(CFabEvent_GetSharedGroupDataSuccess{"TagTeamID_" + me, GroupOf({{"TagTeamName", "Pair"}}, {me})});
  // Unlike the stranger's answer, this one is for the group id the player holds. Without CreatorID
  // and PartnerID it takes the membership back to None and empties the id.
  EXPECT_EQ(PlayFabLogin::m_TagTeamMembership, Membership::None);
  EXPECT_EQ(CPlayerData::m_TagGroupID, "");
  PlayFabLogin::m_TagTeamMembership = Membership::Joiner;
  Screen().OnPressConfirmLeaveTeamButton();
  EXPECT_EQ(PlayFabLogin::m_TagTeamMembership, Membership::None);
}

}  // namespace
}  // namespace clank::test
