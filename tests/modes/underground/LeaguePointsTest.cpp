/*
 * Checks the league's point rules as plain calls, without a scene or a server. A table runs
 * ApplyFight on points, rank and outcome and compares the new points, rank and change; the second
 * test covers the helpers for rank, stars and loss protection.
 */
#include <gtest/gtest.h>

#include <limits>

#include "protocol/rules/LeaguePoints.h"

namespace clank::protocol::league {
namespace {

struct Fight {
  const char* what;
  int points, rank;
  bool isWin;
  FightResult after;
};

TEST(LeaguePoints, OneFightMovesStarsAndRanksByTheRules) {
  // In a three-star rank a star is worth 3334 points, a third of 10000 rounded up: 110000 + 3334 =
  // 113334, and a loss from 126668 gives 123334. The last value of each result is the step in
  // rank, not in stars: 1 up, -1 down, and 0 when the rank stays, even if a star was lost.
  const Fight fights[] = {
      {"the second win of rank 1 fills it, one star into rank 2", 15000, 1, true, {25000, 2, 1}},
      {"protected ranks lose nothing", 50000, 5, false, {50000, 5, 0}},
      {"rank 10 with one star reaches 11, one of three stars in", 105000, 10, true, {113334, 11, 1}},
      {"a loss at zero stars drops one star into the rank below", 120000, 12, false, {113334, 11, -1}},
      {"a checkpoint keeps its floor", 110000, 11, false, {110000, 11, 0}},
      {"a loss with stars to spare keeps the rank", 126668, 12, false, {123334, 12, 0}},
      {"rank 50 goes up to legend", 508000, 50, true, {512000, 51, 1}},
      {"legend points grow without a top", 530000, 51, true, {532000, 51, 0}},
      {"a legend loss below the floor lands one star into 50", 511000, 51, false, {502000, 50, -1}},
      {"the most points an int holds stay there",
       std::numeric_limits<int>::max() - 1,
       51,
       true,
       {std::numeric_limits<int>::max(), 51, 0}},
  };
  for (const Fight& fight : fights) {
    const FightResult after = ApplyFight(fight.points, fight.rank, fight.isWin);
    EXPECT_EQ(after.points, fight.after.points) << fight.what;
    EXPECT_EQ(after.rank, fight.after.rank) << fight.what;
    EXPECT_EQ(after.change, fight.after.change) << fight.what;
  }
}

TEST(LeaguePoints, RanksStarsAndProtection) {
  EXPECT_EQ(RankOf(15000), 1);
  EXPECT_EQ(RankOf(999999), kLegendRank);
  EXPECT_EQ(StarCount(1), 2);
  EXPECT_EQ(StarCount(11), 3);
  EXPECT_EQ(StarCount(31), 4);
  EXPECT_EQ(StarCount(41), 5);
  EXPECT_EQ(StarCount(0), 4);
  // Two stars into rank 11 is 110000 + 2 * 3334 = 116668, the lowest score that holds them.
  EXPECT_EQ(CurrentStars(116668, 11), 2);
  EXPECT_TRUE(HasRankProtection(5));
  // From rank 11 on, the first rank of each five is a checkpoint where a loss takes no points;
  // ranks 1 and 10 stand for the protected start.
  for (int rank : {11, 16, 21, 26, 31, 36, 41, 46}) EXPECT_FALSE(CanReducePoints(rank)) << rank;
  for (int rank : {1, 10}) EXPECT_FALSE(CanReducePoints(rank)) << rank;
  for (int rank : {12, 30, 47, 50, 51}) EXPECT_TRUE(CanReducePoints(rank)) << rank;
}

}  // namespace
}  // namespace clank::protocol::league
