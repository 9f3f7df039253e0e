/*
 * Plays the ranked statistics through: the rows around a caller, the change of season, a career up
 * to reincarnation, and the credit for quick fight defences. Boards are compared as one line of
 * places, names and values, so that a wrong order or a missing row shows at once. Most tests set
 * the clock themselves and then make a request, as a new season begins with the first request
 * after the month has changed. Within a test the values add up, and later numbers depend on the
 * earlier calls.
 */
#include <climits>

#include "protocol/rules/Text.h"
#include "server/ServerTest.h"

namespace clank::test {
namespace {

// Adds a player who starts with a given number of global points.
class ServerLadders : public ServerTest {
 protected:
  Player JoinWith(const std::string& name, int points) {
    Player player = Join(name);
    player.Run("AddGlobalPointStatistics", {{"globalPointAdd", points}, {"playerID", player.id}});
    return player;
  }
};

// Such as "0:Ann=50 1:Bob=40".
std::string Rows(const LeaderboardResult& result) {
  std::string rows;
  for (const LeaderboardEntry& entry : result.Leaderboard) {
    if (!rows.empty()) rows += ' ';
    rows += std::to_string(entry.Position) + ':' + entry.DisplayName + '=' + std::to_string(entry.StatValue);
  }
  return rows;
}

// Without a version the board of the running season is read.
std::string Around(const Player& player, int count, std::optional<int> version = {}) {
  return Rows(player.Ask(GetLeaderboardAroundPlayer{"GlobalPoint", count, version}));
}

// Places count from 0. Bob, Cat and Dan all have 30, Dan by 5 and 25, and ties stand in the order
// in which the players reached the value, which puts Dan last.
TEST_F(ServerLadders, RowsAreCentredOnTheCallerAndStayFullAtTheEnds) {
  const Player eve = JoinWith("Eve", 10);
  const Player dan = JoinWith("Dan", 5);
  JoinWith("Bob", 30);
  const Player cat = JoinWith("Cat", 30);
  const Player ann = JoinWith("Ann", 50);
  const Player newcomer = Join("New");
  dan.Run("AddGlobalPointStatistics", {{"globalPointAdd", "25"}});

  EXPECT_EQ(Around(cat, 1), "2:Cat=30");
  EXPECT_EQ(Around(cat, 3), "1:Bob=30 2:Cat=30 3:Dan=30");
  // Ann is first and has nobody above her, so the rows missing there are made up from below. For
  // Eve, at the end, they come from above.
  EXPECT_EQ(Around(ann, 3), "0:Ann=50 1:Bob=30 2:Cat=30");
  EXPECT_EQ(Around(eve, 4), "1:Bob=30 2:Cat=30 3:Dan=30 4:Eve=10");
  // A player without points gets a row with 0 after the last real one. It is made for the answer
  // only: the plain board below ends with Eve.
  EXPECT_EQ(Around(newcomer, 2), "4:Eve=10 5:New=0");
  // The largest count must not overflow when the range of rows is worked out.
  EXPECT_EQ(Around(dan, INT_MAX), "0:Ann=50 1:Bob=30 2:Cat=30 3:Dan=30 4:Eve=10");
  // Starts at place 3 and asks for 99 rows, of which two exist.
  EXPECT_EQ(Rows(newcomer.Ask(GetLeaderboard{"GlobalPoint", 3, 99})), "3:Dan=30 4:Eve=10");
  EXPECT_EQ(Rows(ann.Ask(GetLeaderboardAroundPlayer{"ChampionshipElo", 17})), "0:Ann=0");

  for (int index = 0; index < 100; ++index) JoinWith("Extra" + std::to_string(index), 20);
  // The board has 105 rows by now and 500 are asked for, but one answer holds at most 100.
  EXPECT_EQ(eve.Ask(GetLeaderboardAroundPlayer{"GlobalPoint", 500}).Leaderboard.size(), 100u);
  ann.Run("AddGlobalPointStatistics", {{"globalPointAdd", INT_MAX}});
  // Ann had 50 already, so the sum would overflow; it stops at the largest int.
  EXPECT_EQ(StatisticOf(ann, "GlobalPoint"), INT_MAX);
}

TEST_F(ServerLadders, ASeasonEndsAtTheFirstRequestOfANewMonth) {
  constexpr UtcTime kFebruary = 1'896'134'400;
  const Player players[] = {JoinWith("Ann", 40), JoinWith("Bob", 30), JoinWith("Cat", 20), JoinWith("Dan", 10)};
  const auto& [ann, bob, cat, dan] = players;
  const Player idle = Join("Idle");
  ann.Run("SetChampionshipElo", {{"eloPointSet", 11000}, {"forceSet", 0}});
  // The last second of January still belongs to season 1.
  now = kFebruary - 1;
  const LeaderboardResult january = ann.Ask(GetLeaderboard{"GlobalPoint"});
  EXPECT_EQ(january.Version, 1);
  EXPECT_EQ(january.NextReset, kFebruary);

  now = kFebruary;
  // This is the first request of February, and it closes January. The result counts places from 1,
  // so Cat at place 2 reads "3", and Dan, who is fourth, gets none.
  EXPECT_EQ(cat.Record("GlobalRankResult"), "3");
  EXPECT_EQ(dan.Record("GlobalRankResult"), "absent");
  EXPECT_EQ(ann.Record("CustomCall"), "");
  EXPECT_EQ(Around(dan, 5), "0:Dan=0");
  EXPECT_EQ(Around(dan, 1, 1), "3:Dan=10");
  // Idle had no points in January. A finished season gives such a player no rows, while the
  // running one gives a row with 0.
  EXPECT_EQ(Around(idle, 5, 1), "");
  // The rating is carried over; only the seasonal points start again.
  EXPECT_EQ(StatisticOf(ann, "ChampionshipElo"), 11000);

  // The places must go on agreeing with the board when it closes up.
  bob.Run("MarkDeletion", {{"cancelDelete", false}});
  Admin({"purge", "0"});
  // With Bob purged, Dan moves up from fourth to third and now has a result, although January is
  // long closed.
  EXPECT_EQ(dan.Record("GlobalRankResult"), "3");

  now = kStart;
  // Setting the clock back into January does not reopen season 1.
  EXPECT_EQ(ann.Ask(GetLeaderboard{"GlobalPoint"}).Version, 2);
  now = kFebruary + 366 * kSecondsPerDay;
  // The date is now in February 2031, twelve months after season 2.
  EXPECT_EQ(ann.Ask(GetLeaderboard{"UpdateChampLeaderboard3"}).Version, 14);
  EXPECT_EQ(ann.Record("GlobalRankResult"), "absent");
  EXPECT_EQ(Around(dan, 1, 1), "");
}

TEST_F(ServerLadders, ACareerFromTheFirstLoginThroughReincarnation) {
  const Player ann = Join("Ann");
  const auto setRating = [&](int force) {
    ann.Run("SetChampionshipElo", {{"eloPointSet", 11000}, {"forceSet", force}});
  };
  setRating(0);
  ann.Run("AddChampionshipElo", {{"eloPointAdd", 6}});
  setRating(0);
  // The second unforced set leaves the 6 added points standing.
  EXPECT_EQ(StatisticOf(ann, "ChampionshipElo"), 11006);

  ann.Run("AddChampionshipWinCountCache", {{"playerID", ann.id}, {"champPointAdd", 9}, {"playerTier", 1}});
  ann.Run("AddUserReadOnlyChampionshipTier", {{"playerID", ann.id}, {"nextTier", 23}});
  // Asking for the default cache must not wipe the wins already there, as the entry for tier 1
  // shows below.
  ann.Run("ServerCreateDefaultChampionshipCache");
  ann.Run("SetChampionshipWinCountCache", {{"champPointSet", 4}, {"playerTier", 23}});
  const std::string cache = ann.Record("ChampionshipWinCache");
  const std::vector<std::string_view> wins = Split(cache, ',');
  ASSERT_EQ(wins.size(), 51u);
  // Each entry is the tier and its wins, so tier 23 is at index 22.
  EXPECT_THAT((std::vector{wins[0], wins[22], wins[50]}), ElementsAre("1_9", "23_4", "51_0"));
  // Moving to a tier sets the rating to 10000 times the tier plus 1000, here 231000.
  EXPECT_EQ(StatisticOf(ann, "ChampionshipElo"), 231000);

  // Reincarnation raises the mastery level, puts the tier back to 1 and empties the wins. From
  // here on the rating is kept in ChampionshipMasteryElo.
  ann.Run("AddUserReadOnlyMasteryLevel", {{"playerID", ann.id}});
  EXPECT_EQ(ann.Record("MasteryLevel"), "1");
  EXPECT_EQ(ann.Record("ChampionshipTier"), "1");
  EXPECT_THAT(ann.Record("ChampionshipWinCache"), testing::StartsWith("1_0,"));
  ann.Run("AddUserReadOnlyChampionshipTier", {{"nextTier", 2}});
  ann.Run("AddChampionshipElo", {{"eloPointAdd", 2}});
  // Tier 2 gives 21000, and 2 are added.
  EXPECT_EQ(StatisticOf(ann, "ChampionshipMasteryElo"), 21002);
  setRating(1);
  EXPECT_EQ(StatisticOf(ann, "ChampionshipMasteryElo"), 11000);

  ann.Run("UpdatePlayerReadOnlyData", Upload({{"RobotDataString", kRobot}}));
  Join("Bob").Run("UpdatePlayerDefendQuickFightCount", {{"PlayfabID", ann.id}, {"QuickFightDefendedCount", 500}});
  // The call asked for 500, but one call counts as one defence.
  EXPECT_EQ(StatisticOf(ann, "QuickFightDefendedCount"), 1);
}

TEST_F(ServerLadders, AQuickFightDefenceIsCountedOnceADayForEachLoserAndOnlyForARobotThatExists) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  // The loser sends the call and names the defender who is to be credited.
  const auto credit = [&](const Player& loser, const std::string& defender) {
    return Outcome(loser, ExecuteCloudScript{"UpdatePlayerDefendQuickFightCount",
                                             {{"PlayfabID", defender}, {"QuickFightDefendedCount", 1}}});
  };
  EXPECT_EQ(credit(bob, ann.id), "Forbidden");  // Ann has published no robot.
  EXPECT_EQ(credit(bob, kTitleRegistryId), "NotFound");
  ann.Run("UpdatePlayerUGRobotReadOnlyData", Upload({{"RobotDataString", kUGRobot}}));
  EXPECT_EQ(credit(bob, ann.id), "ok");
  EXPECT_EQ(credit(bob, ann.id), "TooManyRequests");
  EXPECT_EQ(StatisticOf(ann, "QuickFightDefendedCount"), 1);
  now += kSecondsPerDay;
  EXPECT_EQ(credit(bob, ann.id), "ok");
  // Ann may credit herself. With Bob's two on different days this makes 3.
  EXPECT_EQ(credit(ann, ann.id), "ok");
  EXPECT_EQ(StatisticOf(ann, "QuickFightDefendedCount"), 3);
  EXPECT_EQ(StatisticOf(bob, "QuickFightDefendedCount"), -1);

  for (int rival = 0; rival < 50; ++rival) {
    const Player defender = Join("Rival" + std::to_string(rival));
    defender.Run("UpdatePlayerReadOnlyData", Upload({{"RobotDataString", kRobot}}));
    // Bob has credited Ann on this day already, so 49 rivals fill his limit of 50, and the last
    // one is refused although Bob has not credited him before.
    EXPECT_EQ(credit(bob, defender.id), rival < 49 ? "ok" : "TooManyRequests") << rival;
  }
}

}  // namespace
}  // namespace clank::test
