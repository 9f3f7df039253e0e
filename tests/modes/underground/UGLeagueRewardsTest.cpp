// What a season of the underground league pays, the next reward that the table points to, and the price of a skip.

#include <gtest/gtest.h>

#include "modes/underground/UGLeagueRewards.h"
#include "modes/underground/UGLeagueScreen.h"

namespace clank::test {
namespace {

using enum ECrateType;

TEST(UGLeagueRewards, GoByTheRankAndOnTheLegendRankByThePlace) {
  struct Case {
    int rank, place;
    std::vector<ECrateType> crates;
    int gold, gems;
    float scale;
  };
  const Case cases[] = {
      {-1, -1, {}, 0, 0, 1},
      {0, -1, {}, 0, 0, 1},
      {1, 900, {UGMini}, 10000, 10, 1},
      {5, 900, {UGMini}, 10000, 10, 1},
      {6, 900, {UGNormal}, 25000, 25, 1},
      {12, 900, {UGNormal, UGMini}, 50000, 50, 1},
      {20, 900, {UGNormal, UGNormal}, 100000, 75, 1},
      {21, 900, {UGSuper}, 200000, 100, 1},
      {30, 900, {UGSuper, UGNormal}, 300000, 150, 1},
      {35, 900, {UGSuper, UGSuper}, 400000, 200, 1},
      {36, 900, {UGNormalJumbo}, 500000, 300, 1.5f},
      {44, 900, {UGNormalJumbo, UGNormal}, 600000, 400, 1.5f},
      {50, 900, {UGNormalJumbo, UGSuper}, 800000, 500, 1.5f},
      {51, 1, {UGMegaJumbo, UGSuper}, 3000000, 2000, 1.5f},
      // Legend points may give a rank above 51.
      {53, 2, {UGMegaJumbo, UGSuper}, 2000000, 1200, 1.5f},
      {51, 3, {UGMegaJumbo, UGSuper}, 2000000, 1200, 1.5f},
      {51, 4, {UGLegendary, UGSuper}, 1500000, 900, 1},
      {60, 10, {UGLegendary, UGSuper}, 1500000, 900, 1},
      {51, 11, {UGLegendary, UGSuper}, 1000000, 600, 1},
      {51, -1, {UGLegendary, UGSuper}, 1000000, 600, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << " place " << c.place);
    const UGLeagueRewardData reward = GetUGLeagueRewardData(c.rank, c.place);
    EXPECT_EQ(reward.crateRewardList, c.crates);
    EXPECT_EQ(reward.gold, c.gold);
    EXPECT_EQ(reward.gem, c.gems);
    EXPECT_FLOAT_EQ(reward.imageScale, c.scale);
    // Only the first picture is ever widened.
    EXPECT_FLOAT_EQ(reward.imageScale2, 1);
  }
}

TEST(UGLeagueRewards, TheNextRewardIsTheNextBandOrTheNextGroupOfLegendPlaces) {
  struct Case {
    int rank, place, nextRank, nextPlace;
  };
  const Case cases[] = {
      {1, 500, 6, 1},   {5, 500, 6, 1},     {6, 500, 11, 1},  {12, 500, 16, 1}, {40, 500, 41, 1},
      {45, 500, 46, 1}, {46, 500, 51, 100}, {50, 7, 51, 100}, {51, 1, 51, 1},   {51, 2, 51, 1},
      {51, 3, 51, 1},   {51, 4, 51, 3},     {51, 10, 51, 3},  {51, 11, 51, 10}, {51, -2, 51, 10},
  };
  for (const Case& c : cases) {
    const UGRewardStep next = NextUGRewardStep(c.rank, c.place);
    EXPECT_EQ(next.rank, c.nextRank) << c.rank << " " << c.place;
    EXPECT_EQ(next.position, c.nextPlace) << c.rank << " " << c.place;
  }
  // From the last band the table shows what the legend rank pays outside its top ten.
  const UGRewardStep fromRank47 = NextUGRewardStep(47, 300);
  const UGLeagueRewardData legend = GetUGLeagueRewardData(fromRank47.rank, fromRank47.position);
  EXPECT_EQ(legend.gold, 1000000);
  EXPECT_EQ(legend.gem, 600);
}

TEST(UGLeagueSkip, CostsSixThousandGoldARankOrAGemForEachThreeThousand) {
  struct Case {
    int rank, gold, gems;
  };
  for (const Case c : {Case{1, 6000, 2}, Case{7, 42000, 14}, Case{25, 150000, 50}, Case{51, 306000, 102}}) {
    EXPECT_EQ(UGSkipGoldPrice(c.rank), c.gold) << c.rank;
    EXPECT_EQ(UGSkipGemPrice(c.gold), c.gems) << c.rank;
  }
  // Never free, and never beyond what a purse could hold.
  EXPECT_EQ(UGSkipGemPrice(0), 1);
  EXPECT_EQ(UGSkipGemPrice(1000000000), 10000);
}

}  // namespace
}  // namespace clank::test
