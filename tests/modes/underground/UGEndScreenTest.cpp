// The end of an underground league fight: the star won or lost on the rank widget, and the league gold of a win.

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/match/Fights.h"
#include "core/assets/ColorSet_ScriptableObject.h"
#include "core/events/ProfileEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "modes/results/UGEndScreenUI.h"
#include "modes/underground/UGRankingUI.h"
#include "modes/underground/UndergroundLeague.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using namespace FightType;
using L = UndergroundLeague;

/// A league fight of the veteran, who holds these points.
void FightWith(int points) {
  // The launch comes first so that the points set here replace those of the profile. The rank
  // returned by GetLeagueRanking is dropped; the call is there for its effect on the league's
  // state before the fight starts.
  LaunchVeteran();
  L::m_UGLeaguePoints = points;
  L::GetLeagueRanking();
  StartFight(kUGLeague);
}

std::string Text(std::string_view path) {
  return Scene::Level().Find<Label>(path)->Text();
}

TEST(UGEndScreen, AWinAtRankTenLightsTheSecondStarPromotesAndPaysTheGoldOfTheNewRank) {
  FightWith(105000);
  // Listening starts before the result is shown, so no payment is missed; the list behind this
  // reference fills as events arrive.
  const auto& coins = Heard<CEventPlayer_AddCoin>();
  Match().ShowWinMatchScreen();
  // The stars were taken before the battle applied the win.
  EXPECT_EQ(Match().m_UGEndScreen->m_CurrentStarAmount, 1);
  EXPECT_EQ(Match().m_UGEndScreen->m_MaxStarAmount, 2);
  EXPECT_EQ(Match().m_UGEndScreen->m_UGRanking, 10);
  EXPECT_EQ(L::m_UGLeagueRank, 11);

  // The two waits bracket the delay of four seconds between the result and the end screen: still
  // hidden at 3.9, shown at 4.1.
  RunSeconds(3.9f);
  EXPECT_FALSE(Shows("UGEndScreen/screenGroup"));
  RunSeconds(0.2f);
  ASSERT_TRUE(Shows("UGEndScreen/screenGroup"));
  EXPECT_TRUE(Shows("UGEndScreen/winText"));
  EXPECT_FALSE(Shows("UGEndScreen/loseText"));
  // Crowns count from 0, so crown1 is the second star of a two-star rank, the one that this win
  // earned.
  EXPECT_EQ(Scene::Level().Find("stars2/crown1")->GetComponent<UGStarUI>()->CurrentClip(), "UGCrownAchieved");
  // Rank 11 pays 6,000, while rank 10, held when the fight began, would pay 3,000.
  EXPECT_EQ(Text("UGEndScreen/winGold"), "+6,000");
  ASSERT_FALSE(coins.empty());
  EXPECT_EQ(coins.back().m_CoinValue, 6000);
  EXPECT_FALSE(Shows("UGEndScreen/mainMenu"));

  RunSeconds(1.5f);
  // Rank 11 is the first of its ten and numbers count down, so it shows 10. Its icon is entry (11
  // - 1) / 10 = 1 of the list.
  EXPECT_EQ(Text("UGEndScreen/rankText"), "10");
  EXPECT_EQ(Scene::Level().Find<Image>("UGEndScreen/rankIcon")->Picture(),
            ColorSet_ScriptableObject::m_UGRankSpriteList[1]);
  ASSERT_TRUE(Shows("UGEndScreen/mainMenu"));
  Tap("UGEndScreen/mainMenu");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, kMainMenu);
}

TEST(UGEndScreen, ALegendLossCountsThePointsDownAndPaysNothing) {
  // A legend loss costs 2000 points, so 612000 becomes 610000, still within the legend rank.
  FightWith(612000);
  const auto& coins = Heard<CEventPlayer_AddCoin>();
  Match().ShowEndMatchScreen();
  EXPECT_EQ(L::m_UGLeaguePoints, 610000);
  RunSeconds(4.1f);
  ASSERT_TRUE(Shows("UGEndScreen/loseText"));
  EXPECT_FALSE(Shows("UGEndScreen/winText"));
  EXPECT_FALSE(Shows("UGEndScreen/winButtons"));
  EXPECT_TRUE(Shows("UGEndScreen/loseButtons"));
  RunSeconds(2);
  EXPECT_EQ(Text("UGEndScreen/points"), "610000 Pts");
  EXPECT_TRUE(coins.empty());
}

TEST(UGEndScreen, AWonTitlePaysItsRanksRewardAndShowsTheBeltWhileALostOnePaysNothing) {
  struct Case {
    int fightType;
    bool isWin;
    const char* belt;
  };
  for (const Case c :
       {Case{kUGTagTeam, false, ""}, Case{kUGDuel, true, "BeltSingle"}, Case{kUGThreeASide, true, "BeltTrio"}}) {
    // Each case starts from a new launch, so rewards and flags of the one before do not carry
    // over.
    LaunchVeteran();
    CPlayerData::m_TitleMatchRankingIndex = 3;
    // Should the fight go on to a win of its own, its fight-club gold is the most, and not the title's.
    CPlayerData::m_UGWinStreak = 20;
    StartFight(c.fightType);
    GameInstance::m_IsTitleMatchFight = true;
    const auto& coins = Heard<CEventPlayer_AddCoin>();
    const auto& gems = Heard<CEventPlayer_AddGem>();
    c.isWin ? Match().ShowWinMatchScreen() : Match().ShowEndMatchScreen();
    // The flag is cleared as soon as the result is handed over, before the screen appears, so the
    // screen cannot rely on it later.
    EXPECT_FALSE(GameInstance::m_IsTitleMatchFight);
    RunSeconds(4.1f);
    ASSERT_TRUE(Shows("UGEndScreen/titleMatchScreenGroup")) << c.fightType;
    EXPECT_FALSE(Shows("UGEndScreen/screenGroup"));
    EXPECT_EQ(Shows("titleMatchScreenGroup/winText"), c.isWin);
    EXPECT_EQ(Shows("titleMatchScreenGroup/belt"), c.isWin);
    EXPECT_EQ(Shows("titleMatchScreenGroup/rewardGroup"), c.isWin);
    EXPECT_EQ(Shows("titleMatchScreenGroup/backGroup"), !c.isWin);
    if (c.isWin) {
      EXPECT_THAT(Scene::Level().Find<Image>("titleMatchScreenGroup/belt")->Picture(), testing::HasSubstr(c.belt));
      // Both won cases pay the same 20000 gold and 4 gems although their fight types differ: the
      // reward goes with the ranking index, the belt with the fight type.
      EXPECT_EQ(Text("titleMatchScreenGroup/rewardGold"), "20000");
      EXPECT_EQ(Text("titleMatchScreenGroup/rewardGems"), "4");
    }
    // Counts payments of one exact amount, so coins paid for another reason do not upset the
    // check. Gems are held to the full count of events.
    const auto paid = [&coins](int amount) {
      return std::ranges::count_if(coins, [amount](const auto& coin) { return coin.m_CoinValue == amount; });
    };
    EXPECT_EQ(paid(20000), c.isWin ? 1 : 0) << c.fightType;
    ASSERT_EQ(gems.size(), c.isWin ? 1U : 0U);
    if (c.isWin) {
      EXPECT_EQ(gems[0].m_GemValue, 4);
    }
  }
}

TEST(UGEndScreen, TheLeagueGoldGrowsEveryTenRanks) {
  struct Case {
    int rank, gold;
  };
  // Gold is 3000 for each ten ranks begun: rank 30 gives (29 / 10 + 1) * 3000 = 9000 in whole
  // numbers, and rank 31 already 12000.
  for (const Case c : {Case{1, 3000}, Case{10, 3000}, Case{11, 6000}, Case{30, 9000}, Case{31, 12000}, Case{50, 15000},
                       Case{51, 18000}}) {
    EXPECT_EQ(UGEndScreenUI::WinGoldFor(c.rank), c.gold) << c.rank;
  }
}

}  // namespace
}  // namespace clank::test
