#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "server/ServerTest.h"

namespace clank::test {
namespace {

constexpr const char* kLeague = "UpdateChampLeaderboard3";
/// 2030-02-01 00:00 UTC.
constexpr UtcTime kFebruary = 1'896'134'400;

class ServerLeague : public ServerTest {
 protected:
  static void Fight(const Player& player, int amount, int times = 1) {
    for (int fight = 0; fight < times; ++fight) player.Run("AddUGLeagueElo", {{"ugEloPointAdd", amount}});
  }

  /// "points rank".
  static std::string StandingOf(const Player& player) {
    return std::to_string(StatisticOf(player, kLeague)) + ' ' + player.Record("UGLeagueRanking");
  }

  static LeaderboardResult Around(const Player& player, int count, std::optional<int> version = {}) {
    return player.Ask(GetLeaderboardAroundPlayer{kLeague, count, version});
  }

  static const LeaderboardEntry* RowOf(const LeaderboardResult& result, const Player& player) {
    const auto row = std::ranges::find(result.Leaderboard, player.id, &LeaderboardEntry::PlayFabId);
    return row == result.Leaderboard.end() ? nullptr : &*row;
  }
};

TEST_F(ServerLeague, FightsMoveTheCallerByTheLeaguesRules) {
  const Player ann = Join("Ann");
  Fight(ann, -1);
  EXPECT_EQ(StandingOf(ann), "15000 1");  // Entered, and protected.
  Fight(ann, 1, 10);
  EXPECT_EQ(StandingOf(ann), "113334 11");
  Fight(ann, -1, 2);
  EXPECT_EQ(StandingOf(ann), "110000 11");  // A checkpoint holds.
  Fight(ann, 1, 3);
  EXPECT_EQ(StandingOf(ann), "123334 12");
  Fight(ann, -1, 2);
  EXPECT_EQ(StandingOf(ann), "113334 11");

  for (const Value& amount : {Value(0), Value(2), Value("+3"), Value("win")}) {
    EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"AddUGLeagueElo", {{"ugEloPointAdd", amount}}}), "InvalidRequest");
  }
  EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"AddUGLeagueElo", {{"ugEloPointAdd", "-1"}}}), "ok");
  ann.Run("ResetUGLeagueElo");
  EXPECT_EQ(StandingOf(ann), "15000 1");
}

TEST_F(ServerLeague, ALegendsPointsGrowAndFallBackToRankFifty) {
  const Player ann = Join("Ann");
  Fight(ann, 1, 10 + 20 * 2 + 10 * 3 + 10 * 4 - 1);
  EXPECT_EQ(StandingOf(ann), "508000 50");
  Fight(ann, 1, 3);
  EXPECT_EQ(StandingOf(ann), "516000 51");
  Fight(ann, -1, 4);
  EXPECT_EQ(StandingOf(ann), "502000 50");
}

TEST_F(ServerLeague, EveryFunctionActsOnTheTicketsHolderWhateverItsArgumentsName) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  Fight(ann, 1, 3);
  ann.Run("UpdateUGLeaguePastResult", {{"UGLeaguePastResult", "2030_1_3_7,"}});
  const std::string before = StandingOf(ann) + ann.Record("UGLeaguePastResult");

  for (const std::string key : {"PlayFabId", "PlayfabID", "playfabID", "player", "PlayerId"}) {
    bob.Run("AddUGLeagueElo", {{"ugEloPointAdd", -1}, {key, ann.id}});
    bob.Run("ResetUGLeagueElo", {{key, ann.id}});
    bob.Run("UpdateUGLeaguePastResult", {{"UGLeaguePastResult", ""}, {key, ann.id}});
  }
  EXPECT_EQ(StandingOf(ann) + ann.Record("UGLeaguePastResult"), before);
  EXPECT_EQ(StandingOf(bob), "15000 1");
  EXPECT_EQ(Outcome(bob, ExecuteCloudScript{"AddUGLeagueElo", {{"ugEloPointAdd", 1}, {"playerID", ann.id}}}),
            "Forbidden");
}

TEST_F(ServerLeague, PastResultsAreStoredOnlyInTheGamesForm) {
  const Player ann = Join("Ann");
  const auto store = [&](const std::string& text) {
    return Outcome(ann, ExecuteCloudScript{"UpdateUGLeaguePastResult", {{"UGLeaguePastResult", text}}});
  };
  EXPECT_EQ(store("2030_1_34_512,2030_2_0_-1,2030_3_-1_-1,"), "ok");
  EXPECT_EQ(ann.Record("UGLeaguePastResult"), "2030_1_34_512,2030_2_0_-1,2030_3_-1_-1,");
  EXPECT_EQ(store(""), "ok");
  EXPECT_EQ(ann.Record("UGLeaguePastResult"), "");

  for (const std::string text :
       {"2030_1_34_512", "2030_13_1_1,", "2030_1_1,", "2030_1_1_1_1,", "2030_1_x_1,", "2030_1_-2_1,", "2030_1_1_-2,",
        ",", "2030_1_1_1,,", "<b>2030</b>_1_1_1,", "2030_1_1_1,\n"}) {
    EXPECT_EQ(store(text), "InvalidRequest") << text;
  }
  std::string centuries;
  for (int year = 2030; year < 2230; ++year) {
    for (int month = 1; month <= 12; ++month) centuries += fmt::format("{}_{}_51_100000,", year, month);
  }
  EXPECT_EQ(store(centuries.substr(0, centuries.rfind(',', 32 << 10) + 1)), "ok");
  EXPECT_EQ(store(centuries), "TooLarge");
  EXPECT_EQ(ann.Record("UGLeaguePastResult").size(), centuries.rfind(',', 32 << 10) + 1);
}

TEST_F(ServerLeague, ASeasonIsACalendarMonthAndTheLastOneIsKept) {
  const Player ann = Join("Ann");
  const Player idle = Join("Idle");
  Fight(ann, 1, 3);
  now = kFebruary - 1;
  const LeaderboardResult january = Around(ann, 15);
  EXPECT_EQ(january.Version, 1);
  EXPECT_EQ(january.NextReset, kFebruary);

  now = kFebruary;
  const LeaderboardResult february = Around(ann, 15);
  EXPECT_EQ(february.Version, 2);
  EXPECT_EQ(february.NextReset, 1'898'553'600);
  EXPECT_EQ(StatisticOf(ann, kLeague), -1);
  ASSERT_TRUE(RowOf(Around(ann, 1, 1), ann));
  EXPECT_EQ(RowOf(Around(ann, 1, 1), ann)->StatValue, 45000);
  EXPECT_EQ(Around(ann, 1, 1).Version, 1);
  EXPECT_THAT(Around(idle, 15, 1).Leaderboard, IsEmpty());

  // Months in which nobody came count all the same, and only the one before the current one is kept.
  now = kFebruary + 100 * kSecondsPerDay;
  Fight(idle, 1);
  EXPECT_EQ(Around(idle, 10).Version, 5);
  EXPECT_THAT(Around(ann, 15, 1).Leaderboard, IsEmpty());
  EXPECT_THAT(Around(ann, 15, 4).Leaderboard, IsEmpty());
  now = kFebruary + 130 * kSecondsPerDay;
  EXPECT_EQ(RowOf(Around(idle, 1, 5), idle)->StatValue, 25000);
}

TEST_F(ServerLeague, ReadsAroundTheCallerHoldThemInTheCurrentSeasonWithoutEnteringThem) {
  const Player ann = Join("Ann");
  Fight(ann, 1);
  const Player newcomer = Join("New");
  for (const int count : {10, 15, 30, 45, 60, 75, 90}) {
    const LeaderboardResult rows = Around(newcomer, count);
    ASSERT_FALSE(rows.Leaderboard.empty()) << count;
    EXPECT_EQ(rows.Leaderboard.back().PlayFabId, newcomer.id) << count;
    EXPECT_EQ(rows.Leaderboard.back().StatValue, 0);
    EXPECT_LE(std::ssize(rows.Leaderboard), count);
    EXPECT_TRUE(RowOf(Around(ann, count), ann)) << count;
  }
  EXPECT_EQ(StatisticOf(newcomer, kLeague), -1);
  EXPECT_FALSE(RowOf(newcomer.Ask(GetLeaderboard{kLeague, 0, 100}), newcomer));
}

TEST_F(ServerLeague, TooManyRowsAreCutToAHundredAndTooFewToOne) {
  const Player ann = Join("Ann");
  Fight(ann, 1);
  // The house players are more than a hundred.
  for (const int count : {101, 500, INT_MAX}) {
    const LeaderboardResult rows = Around(ann, count);
    EXPECT_EQ(rows.Leaderboard.size(), 100u) << count;
    EXPECT_TRUE(RowOf(rows, ann)) << count;
    EXPECT_EQ(ann.Ask(GetLeaderboard{kLeague, 0, count}).Leaderboard.size(), 100u) << count;
  }
  for (const int count : {0, -5, INT_MIN}) {
    const LeaderboardResult rows = Around(ann, count);
    ASSERT_EQ(rows.Leaderboard.size(), 1u) << count;
    EXPECT_EQ(rows.Leaderboard[0].PlayFabId, ann.id);
  }
}

}  // namespace
}  // namespace clank::test
