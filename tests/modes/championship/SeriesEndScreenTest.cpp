// The end of a championship series: its coins, and the count into the round's total.

#include "core/events/ProfileEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Layout.h"
#include "modes/results/EndScreens.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// The screen is loaded into the menu's level, so the menu has to be open first. Tests that depend
// on the tier set the rank before they open the screen.
class SeriesEnd : public testing::Test {
 protected:
  void SetUp() override { OpenMenu("veteran"); }

  static ChampionshipWinStreakScreenUI& Screen() {
    auto& screen = Layout::Load<ChampionshipWinStreakScreenUI>(Scene::Level(), "modes/championship/SeriesEndScreen");
    RunFrames(1);
    return screen;
  }

  /// Counts to the end, and returns the total shown.
  static std::string CountedTotal(ChampionshipWinStreakScreenUI& screen) {
    // Closing is what starts the count, so the total is final only after the two seconds.
    screen.CloseScreen();
    RunSeconds(2);
    return TextOf("SeriesEndScreen/total");
  }
};

TEST_F(SeriesEnd, PaysForEachWinAndCountsWinsAndBonusUpToTheTiersLimit) {
  CPlayerData::m_PlayerRank = 3;
  const auto& coins = Heard<CEventPlayer_AddCoin>();
  ChampionshipWinStreakScreenUI& screen = Screen();
  // The count adds the first three numbers: 5 + 4 + 10 = 19, well below the limit of 150 at tier
  // 3.
  screen.OpenScreen(5, 4, 10, false, false);
  RunSeconds(2.9f);
  ASSERT_EQ(coins.size(), 1U);
  EXPECT_EQ(coins[0].m_CoinValue, 2000);
  EXPECT_EQ(TextOf("SeriesEndScreen/seriesCoins"), "+2,000");
  // The coins are paid while the group is still hidden; it appears between 2.9 and 3.1 seconds.
  EXPECT_FALSE(Shows("SeriesEndScreen/screenGroup"));
  RunSeconds(0.2f);
  EXPECT_TRUE(Shows("SeriesEndScreen/screenGroup"));
  EXPECT_EQ(screen.MaxPoint(), 150);
  EXPECT_EQ(CountedTotal(screen), "19");
  // Wins and bonus run down to 0 as they move into the total.
  EXPECT_EQ(TextOf("SeriesEndScreen/wins"), "0");
  EXPECT_EQ(TextOf("SeriesEndScreen/bonus"), "0");
}

TEST_F(SeriesEnd, AFirstTierTotalStopsAtFifty) {
  CPlayerData::m_PlayerRank = 1;
  ChampionshipWinStreakScreenUI& screen = Screen();
  // 21 + 6 + 40 would be 67, which the first tier cuts to 50. With the fourth argument set, the
  // group is up after 0.6 seconds already.
  screen.OpenScreen(21, 6, 40, true, false);
  RunSeconds(0.6f);
  EXPECT_TRUE(Shows("SeriesEndScreen/screenGroup"));
  EXPECT_EQ(CountedTotal(screen), "50");
}

TEST_F(SeriesEnd, AnInstantPromotionShowsItsOwnGroupAndPaysNothing) {
  const auto& coins = Heard<CEventPlayer_AddCoin>();
  ChampionshipWinStreakScreenUI& screen = Screen();
  screen.OpenScreen(21, 6, 40, false, true);
  RunSeconds(3.1f);
  EXPECT_TRUE(Shows("SeriesEndScreen/instantWinGroup"));
  EXPECT_FALSE(Shows("SeriesEndScreen/screenGroup"));
  EXPECT_TRUE(coins.empty());
  // The amount is still worked out, but no coin event is sent for it.
  EXPECT_EQ(screen.GoldRewardAmount(), 500);
}

}  // namespace
}  // namespace clank::test
