// The championship's and the global board's numbers.

#include <gtest/gtest.h>

#include "modes/championship/ChampionshipRules.h"
#include "modes/championship/TierMapScreen_UI.h"
#include "modes/global/ChampionshipRanking_UI.h"
#include "modes/global/GlobalLeaderboardScreen.h"

namespace clank {
namespace {

// The first three places promote and earn honor, places 4 to 15 pay only coins and gems, and
// anything outside 1 to 15 pays nothing. Place 0 counts as outside, so a place that was never set
// must not be paid as a first.
TEST(RoundPrizes, GrowWithTheTierAndStopAfterTheFifteenthPlace) {
  struct Case {
    int place, tier, coins, gems, honor;
    bool isPromoted;
  };
  // The rows for first place rise by 3,000 coins a tier: 10,000 at tier 1 and 10,000 + 9 * 3,000 =
  // 37,000 at tier 10. Honor climbs by the same step, from 1,000 to 28,000, while gems depend on
  // the place alone.
  for (const Case& c : std::initializer_list<Case>{{1, 1, 10000, 20, 1000, true},
                                                   {2, 1, 6000, 10, 500, true},
                                                   {3, 10, 19500, 10, 14000, true},
                                                   {1, 10, 37000, 20, 28000, true},
                                                   {4, 10, 7500, 3, 0, false},
                                                   {11, 10, 3300, 1, 0, false},
                                                   {15, 1, 1500, 1, 0, false},
                                                   {16, 1, 0, 0, 0, false},
                                                   {0, 1, 0, 0, 0, false}}) {
    const RoundPrize prize = PrizeForPlace(c.place, c.tier);
    EXPECT_EQ(prize.coins, c.coins) << c.place << " at " << c.tier;
    EXPECT_EQ(prize.gems, c.gems) << c.place << " at " << c.tier;
    EXPECT_EQ(prize.honor, c.honor) << c.place << " at " << c.tier;
    EXPECT_EQ(prize.isPromoted, c.isPromoted) << c.place << " at " << c.tier;
  }
}

// A mastery of 9 lifts tier 2 only to 2 + 5 = 7. The raised tier then goes into PrizeForPlace,
// where first place at tier 7 gives 10,000 + 6 * 3,000 = 28,000 coins.
TEST(RoundPrizes, ReincarnationAddsAtMostFiveTiers) {
  EXPECT_EQ(PrizeTier(5, 0), 5);
  EXPECT_EQ(PrizeTier(5, 2), 7);
  EXPECT_EQ(PrizeTier(2, 9), 7);
  EXPECT_EQ(PrizeForPlace(1, PrizeTier(5, 2)).coins, 28000);
}

// Minutes and seconds are padded to two digits, days and hours are not. The flag decides whether
// the days are written at all.
TEST(RoundClock, ReadsDaysHoursAndPaddedMinutesUntilItsLastSecond) {
  EXPECT_EQ(CountdownText(2, true), "0d 0h 00m 02s");
  EXPECT_EQ(CountdownText(5 * 3600 + 7 * 60 + 3, true), "0d 5h 07m 03s");
  EXPECT_EQ(CountdownText(5 * 3600 + 7 * 60 + 3, false), "5h 07m 03s");
  EXPECT_EQ(CountdownText(86400, true), "1d 0h 00m 00s");
  // With one second left the text is already the fixed zero form, unpadded and with its days,
  // whatever the flag says.
  EXPECT_EQ(CountdownText(1, true), "0d 0h 0m 0s");
  EXPECT_EQ(CountdownText(1, false), "0d 0h 0m 0s");
}

// The range moves in steps, and the sizes tested are the two sides of each step: 7 and 8, then 10
// and 11.
TEST(BracketList, ScrollsFurtherForLargerBrackets) {
  EXPECT_EQ(BracketListRange(7), 750);
  EXPECT_EQ(BracketListRange(8), 1050);
  EXPECT_EQ(BracketListRange(10), 1050);
  EXPECT_EQ(BracketListRange(11), 1700);
  EXPECT_EQ(BracketListRange(15), 1700);
}

// The map stays put at both ends: tiers 1 and 2 share the start, and tiers 22, 25 and 30 share the
// last position. Exact comparison works because whole numbers of this size have exact float
// values.
TEST(TierMap, StartsWhereThePlayersTierIs) {
  for (const auto& [tier, position] : std::initializer_list<std::pair<int, float>>{
           {1, 0}, {2, 0}, {3, -1315}, {6, -3220}, {7, -3220}, {13, -6750}, {22, -11200}, {25, -11200}, {30, -11200}}) {
    EXPECT_EQ(TierMapStartPosition(tier), position) << tier;
  }
}

TEST(TierMap, APromotionUnlocksItsTiersWeaponsInOrder) {
  const PartList six = WeaponsUnlockedLeaving(6);
  // The size is asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(six.size(), 2U);
  EXPECT_EQ(six[0]->m_WeaponIndex, EWeapon::ChillMissle);
  EXPECT_EQ(six[1]->m_WeaponIndex, EWeapon::FreezeBomb);
  EXPECT_EQ(six[0]->m_PartType, EPartSlot::Weapon);
  EXPECT_EQ(WeaponsUnlockedLeaving(1).at(0)->m_WeaponIndex, EWeapon::Rocket);
  EXPECT_EQ(WeaponsUnlockedLeaving(22).at(0)->m_WeaponIndex, EWeapon::MoonlightBlade);
  // Tier 22 is the last to unlock something. Leaving tier 23, or a tier 0 that does not exist,
  // must give an empty list and not an error.
  EXPECT_TRUE(WeaponsUnlockedLeaving(23).empty());
  EXPECT_TRUE(WeaponsUnlockedLeaving(0).empty());
}

// Positive numbers are places above the player, negative ones places below. The reward reaches its
// ceiling of 1,000,000 at 12 places up and its floor of 100 at 4 places down. An equal place is a
// case of its own at 500.
TEST(RankingChallenge, PaysMoreTheHigherTheOpponentStands) {
  for (const auto& [placesAbove, points] : std::initializer_list<std::pair<int, int>>{{0, 500},
                                                                                      {1, 1100},
                                                                                      {2, 3500},
                                                                                      {3, 9500},
                                                                                      {4, 22100},
                                                                                      {11, 799100},
                                                                                      {12, 1000000},
                                                                                      {250, 1000000},
                                                                                      {-1, 900},
                                                                                      {-2, 900},
                                                                                      {-3, 200},
                                                                                      {-4, 100},
                                                                                      {-250, 100}}) {
    EXPECT_EQ(GlobalSingleFightWinPoints(placesAbove), points) << placesAbove;
  }
}

// The window starts four rows before the player, so 9 gives 5. It is held at 0 near the top and at
// 92 near the end, which is why 96 and 98 give the same start.
TEST(GlobalBoard, ShowsFourRowsAboveThePlayerUntilTheEnd) {
  EXPECT_EQ(GlobalWindowStart(2), 0);
  EXPECT_EQ(GlobalWindowStart(4), 0);
  EXPECT_EQ(GlobalWindowStart(9), 5);
  EXPECT_EQ(GlobalWindowStart(96), 92);
  EXPECT_EQ(GlobalWindowStart(98), 92);
}

}  // namespace
}  // namespace clank
