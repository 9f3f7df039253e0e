/*
 * Plays several accounts against the built-in server and checks the bracket that forms around the
 * last one to join, along with the opponents drawn from it and from the quick fight pool. Rivals
 * therefore join first, with their ratings, wins and robots, and the player under test comes last.
 * Requests are answered over later frames, so results are read only after Settle has run. The
 * bracket, the tier and the player's figures are static state shared by the game's classes, which
 * the tests set and read directly.
 */
#include <algorithm>

#include "backend/gateway/ServerTime.h"
#include "backend/gateway/Session.h"
#include "core/events/FightEvents.h"
#include "core/events/LeagueEvents.h"
#include "modes/Ladder.h"
#include "modes/championship/Championship.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/opponents/OpponentChoice.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/RobotUpload.h"
#include "modes/quickfight/QuickFight.h"

namespace clank::test {
namespace {

using Names = std::vector<std::string>;

// Reads the loaded bracket in forms that are easy to compare. An empty account id marks a computer
// rival throughout.
class Bracket : public Ladder {
 protected:
  // Loading only sends the first request. Without Settle the lists would be read before the
  // answers had filled them.
  static void Load() {
    ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer();
    Settle();
  }

  // Real accounts only, in the order of the loaded records. That list is separate from the one
  // with the displayed members, which WinsOf and Wins read.
  static Names RealMembers() {
    Names names;
    for (const auto& record : ChampionshipBracket::m_ChampPlayfabDataList) {
      if (!record->playfabID.empty()) names.push_back(record->playerName);
    }
    return names;
  }

  // Skips computer rivals, so one that happens to share the name is not taken for the account.
  // Returns -1 for an absent name, which cannot be confused with a member who has 0 wins.
  static int WinsOf(const std::string& name) {
    for (const auto& member : ChampionshipBracket::m_ChampionshipPlayerDataList) {
      if (member->name == name && !member->playfabID.empty()) return member->winCount;
    }
    return -1;
  }

  // Covers computer rivals too and keeps the displayed order, so tests can check the sorting with
  // it.
  static std::vector<int> Wins() {
    std::vector<int> wins;
    for (const auto& member : ChampionshipBracket::m_ChampionshipPlayerDataList) wins.push_back(member->winCount);
    return wins;
  }
};

// The reach is tested at its edge: Near is 4,999 points above Mine and gets in, Far is 5,000 above
// and stays out. Two accounts leave five of the seven places to computer rivals.
TEST_F(Bracket, TakesNeighboursAndFillsUpWithComputerRivals) {
  Join("Far", 16000, 999);
  // Join runs before Admin, since the id it returns is one of the arguments.
  Admin({"set-mastery", Join("Near", 15999, 500), "2"});
  Join("Mine", 11000, 200);
  Load();

  EXPECT_EQ(RealMembers(), (Names{"Near", "Mine"}));
  const auto& members = ChampionshipBracket::m_ChampionshipPlayerDataList;
  ASSERT_EQ(members.size(), 7U);
  EXPECT_EQ(members[0]->masteryLevel, 2);
  EXPECT_TRUE(members[1]->isPlayer);
  // The ranking counts from 0, so 1 is second place: 200 wins behind Near's 500.
  EXPECT_EQ(ChampionshipBracket::m_ChampPlayerRanking, 1);
  EXPECT_TRUE(std::ranges::is_sorted(Wins(), std::greater{}));
  EXPECT_GE(Wins().back(), 1);
  EXPECT_EQ(ChampionshipBracket::m_ChampMachineLoadedNoSelfDataList.size(), 6U);
  EXPECT_TRUE(Session::m_FinishLoadedChampData && ChampionshipBracket::m_FinishChampWinCountLoading);
  // The elements are shared pointers, so equality means that the cache holds the very same member
  // objects, not copies.
  EXPECT_EQ(CPlayerData::m_ChampionshipPlayersListLocalCache, members);
}

// The rivals are rated 11,999 down to 11,992, all within reach and all above Mine at 11,000.
// Taking the seven best would leave the player out, so only six rivals get in.
TEST_F(Bracket, HoldsTheLastPlaceForThePlayer) {
  for (int i = 1; i <= 8; ++i) Join("Rival" + std::to_string(i), 12000 - i);
  Join("Mine");
  Load();
  EXPECT_EQ(RealMembers(), (Names{"Rival1", "Rival2", "Rival3", "Rival4", "Rival5", "Rival6", "Mine"}));
}

TEST_F(Bracket, ARefreshKeepsTheComputerRivalsWinsAndReadiness) {
  Join("Rival", 11001, 300);
  const std::string me = Join("Mine");
  Load();
  // The player has no wins yet and stands last. Moving that entry to the front with 400 wins,
  // ahead of Rival's 300, gives the list expected after the refresh, with the other six numbers
  // untouched.
  std::vector<int> expected = Wins();
  expected.pop_back();
  expected.insert(expected.begin(), 400);

  Championship::AddChampionshipWinCountCache(me, 400);
  ChampionshipBracket::UpdateChampionshipWinCountDisplayData();
  // The flag drops as soon as the refresh starts and rises again once the answers are in.
  EXPECT_FALSE(ChampionshipBracket::m_FinishChampWinCountLoading);
  Settle();
  EXPECT_EQ(Wins(), expected);
  EXPECT_TRUE(ChampionshipBracket::m_FinishChampWinCountLoading);
  EXPECT_EQ(ChampionshipBracket::m_ChampPlayerRanking, 0);
  EXPECT_EQ(ChampionshipBracket::m_ChampMachineLoadedNoSelfDataList.size(), 6U);
}

// Rating order is Above, Mine, Below, while the order by wins is Mine, Below, Above. Wins matched
// by position instead of by account would therefore land on the wrong member.
TEST_F(Bracket, OverlappingLoadsGiveEveryMemberTheirOwnWins) {
  Join("Above", 11002, 200);
  Join("Below", 10000, 300);
  Join("Mine", 11000, 400);
  Load();
  // Nothing settles between these calls, so two loads and a refresh are under way together.
  ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer();
  ChampionshipBracket::UpdateChampionshipWinCountDisplayData();
  Load();
  EXPECT_EQ((std::vector{WinsOf("Above"), WinsOf("Below"), WinsOf("Mine")}), (std::vector{200, 300, 400}));
  EXPECT_EQ(ChampionshipBracket::m_ChampPlayerRanking, 0);
  // Still six, so the overlapping loads have not added their rivals on top of one another.
  EXPECT_EQ(ChampionshipBracket::m_ChampMachineLoadedNoSelfDataList.size(), 6U);
}

TEST_F(Bracket, ASavedOneIsKeptUnlessItIsIdleOrOfAnotherSize) {
  Join("Mine");
  // Loads a bracket of seven at tier 1, gives the first `winless` members no wins and the rest
  // one, then loads the saved bracket as a player of `tier`.
  const auto isKept = [](int winless, int tier) {
    Championship::m_ChampionshipTier = 1;
    ChampionshipBracket::EvaluateMaxChampionshipPlayerCount();
    Load();
    // A copy of the list, as the original may be replaced below. It shares the member objects, so
    // the win counts set through it reach the saved bracket.
    const auto members = ChampionshipBracket::m_ChampionshipPlayerDataList;
    for (int i = 0; i < 7; ++i) members[i]->winCount = i < winless ? 0 : 1;
    Championship::m_ChampionshipTier = tier;
    ChampionshipBracket::EvaluateMaxChampionshipPlayerCount();
    ChampionshipBracket::m_ChampMachineLoadedNoSelfDataList.clear();
    ChampionshipBracket::EvaluateLoadChampionshipLocalData();
    RunFrames(70);
    EXPECT_EQ(std::ssize(ChampionshipBracket::m_ChampMachineLoadedNoSelfDataList),
              ChampionshipBracket::m_ChampMaxPlayerCount - 1);
    // Compares pointers: a new bracket fails even if its members look alike, and a kept one may be
    // reordered.
    return std::ranges::is_permutation(members, ChampionshipBracket::m_ChampionshipPlayerDataList);
  };
  // Five winless members of seven are still accepted, six are not. Tier 3 differs from the first
  // case in the tier alone, and its bracket has another size.
  EXPECT_TRUE(isKept(5, 2));
  EXPECT_FALSE(isKept(6, 2));
  EXPECT_FALSE(isKept(5, 3));
}

TEST_F(Bracket, APromotionMovesTierRatingWinsAndQuickFightPool) {
  Join("Higher", 21000);
  const std::string me = Join("Mine", 11000, 9);
  CPlayerData::m_PlayerRank = 1;
  Deliver(CEventPlayer_PlayerWin{});
  Championship::ChampionshipInstantWin();
  CPlayerData::AddPlayerRank(true);
  // Added after the promotion. The total read below is 4 and not 9 + 4 = 13, so the wins of the
  // old tier are gone.
  Championship::AddChampionshipWinCountCache(me, 4);
  Load();

  EXPECT_EQ(Ask(protocol::GetUserReadOnlyData{me, {}}).Data["ChampionshipTier"], "2");
  // Higher was 10,000 points away before the promotion. Now it is one point below, which brings it
  // into the quick fight pool.
  EXPECT_EQ(OwnValue("ChampionshipElo"), 21001);
  EXPECT_EQ(WinsOf("Mine"), 4);
  EXPECT_FALSE(Championship::m_ChampionshipInstantWin);
  ASSERT_EQ(QuickFight::m_CustomPlayfabDataList.size(), 1U);
  EXPECT_EQ(QuickFight::m_CustomPlayfabDataList[0]->playerName, "Higher");
}

// Novice has the starting rating but no entry on the mastery board, so only Master is met,
// although far more than 4,999 points away.
TEST_F(Bracket, AReincarnatedPlayerMeetsAnyRatingOnTheMasteryBoard) {
  Join("Novice");
  Join("Master");
  Championship::AddChampionshipMasteryEloStatistics(200000);
  Join("Mine", 231000);
  // The server records the mastery level before the local career is reset.
  ASSERT_TRUE(Championship::AddUserReadOnlyMasteryLevel());
  CPlayerData::ResetDataMastery();
  ChampionshipBracket::EvaluateMaxChampionshipPlayerCount();
  QuickFight::PF_GetEloLeaderboardAroundPlayer();
  Settle();

  EXPECT_EQ(RealMembers(), (Names{"Master", "Mine"}));
  EXPECT_EQ(Wins().size(), 15U);
  EXPECT_EQ(OwnValue("ChampionshipMasteryElo"), 11000);
  EXPECT_TRUE(QuickFight::m_CustomPlayfabDataList.empty());
}

TEST_F(Bracket, TheEndOfARoundIsAnnouncedOnce) {
  const auto& heard = Heard<CEventPlayer_ChampionshipTimeReachedNextRound>();
  // The second true stands for a later check within the same ended round, which must not announce
  // it again.
  for (const bool isOver : {false, true, true}) {
    ServerTime::m_IsChampionshipReset = isOver;
    ChampionshipBracket::ChampionshipReachNextRoundCheck();
    Settle();
    EXPECT_EQ(heard.size(), isOver ? 1U : 0U);
  }
}

// The player has 1,000 HP at tier 1, so Giant with 1,001 is too strong and Even with exactly 1,000
// is accepted. Flat, with 1 HP and no energy, is passed over for Even.
TEST_F(Bracket, ASeriesMeetsEveryMemberAndKeepsOnlyTheNamesOfAnUnfairRobot) {
  Join("Fair", 11002);
  RobotUpload::SetUserReadOnlyRobotData({Robot("Flat", 1, 0), Robot("Even", 1000), ""}, {}, false);
  Join("Unfair", 11001);
  RobotUpload::SetUserReadOnlyRobotData({Robot("Giant", 1001), "", ""}, {}, false);
  Join("Mine");
  Load();
  CPlayerData::m_PlayerRank = 1;
  CPlayerData::m_HP = 1000;
  GameInstance::m_ChampionshipOpponentCount = 6;

  const CustomMachineData& robot = OpponentRecords::m_ChampionshipMachineData;
  ASSERT_TRUE(OpponentChoice::SetChampionshipFightOpponent(0));
  // Robot publishes 10 energy by default, so 0 here shows that only the names were taken over from
  // Giant.
  EXPECT_EQ(std::tie(robot.m_Name, robot.m_OwnerName, robot.ENMax), std::tuple("Giant", "Unfair", 0));
  ASSERT_TRUE(OpponentChoice::SetChampionshipFightOpponent(1));
  EXPECT_EQ(std::tie(robot.m_Name, robot.HP), std::tuple("Even", 1000));
  ASSERT_TRUE(OpponentChoice::SetChampionshipFightOpponent(5));
  EXPECT_EQ(OpponentRecords::m_ChampionshipOpponentPlayerData.playfabID, "");
  EXPECT_EQ(robot.ENMax, 0);
  // Six opponents have the indexes 0 to 5, so 6 is refused.
  EXPECT_FALSE(OpponentChoice::SetChampionshipFightOpponent(6));
}

TEST_F(Bracket, AnEmptyQuickFightPoolIsLoadedAndTheBracketLeftAlone) {
  const std::string rival = Join("Rival");
  RobotUpload::SetUserReadOnlyRobotData({Robot("Even", 1), "", ""}, {}, false);
  Join("Mine");
  Load();
  const auto members = ChampionshipBracket::m_ChampionshipPlayerDataList;
  // The first call finds the pool empty and only starts loading it. The second, after Settle, can
  // choose an opponent.
  OpponentChoice::RandomizeQuickFightOpponent();
  Settle();
  OpponentChoice::RandomizeQuickFightOpponent();
  EXPECT_EQ(OpponentRecords::m_QuickFightMachineData.m_Name, "Even");
  EXPECT_EQ(OpponentRecords::m_QuickFightPlayerData.playfabID, rival);
  EXPECT_EQ(ChampionshipBracket::m_ChampionshipPlayerDataList, members);
}

// Rows sit on both sides of a limit. Up to tier 4 the player's own 10,000 attack still passes and
// 10,001 is over; at tier 5 twice the player's figures pass. One figure is enough to be over:
// 10,001 attack with 1 HP, or 200,001 HP with 1 attack. Being too weak needs mastery: 1 HP passes
// without it, while at mastery 1 an attack of 499 does not.
TEST(PowerFilters, WidenWithTierAndMastery) {
  struct Case {
    int tier, mastery, attack, hp;
    bool isOver, isUnder;
  };
  CPlayerData::m_AtkPower = 10'000;
  CPlayerData::m_HP = 100'000;
  for (const Case& c : std::initializer_list<Case>{{4, 0, 10'000, 100'000, false, false},
                                                   {4, 0, 10'001, 1, true, false},
                                                   {5, 0, 20'000, 200'000, false, false},
                                                   {14, 0, 1, 200'001, true, false},
                                                   {15, 0, 25'000, 150'000, false, false},
                                                   {23, 0, 25'000, 250'000, true, false},
                                                   {1, 3, 50'000, 300'000, false, false},
                                                   {1, 3, 50'001, 300'000, true, false},
                                                   {1, 1, 499, 100'000, false, true},
                                                   {1, 1, 500, 4'999, false, true},
                                                   {21, 3, 500, 400'000, false, true}}) {
    CPlayerData::m_PlayerRank = c.tier;
    CPlayerData::m_ReincarnationCount = c.mastery;
    CustomMachineData robot;
    robot.AtkTotal = c.attack;
    robot.HP = c.hp;
    EXPECT_EQ(OpponentChoice::IsOpponentOverPowered(robot), c.isOver) << c.tier << ' ' << c.attack << ' ' << c.hp;
    EXPECT_EQ(OpponentChoice::IsOpponentUnderPowered(robot), c.isUnder) << c.tier << ' ' << c.attack << ' ' << c.hp;
  }
}

}  // namespace
}  // namespace clank::test
