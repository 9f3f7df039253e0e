#include <gtest/gtest.h>
#include <algorithm>

#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/events/ShopEvents.h"
#include "core/profile/CPlayerData.h"
#include "economy/currency/LerpCoinGemText.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

LerpCoinGemText& GemCounter() {
  return *Scene::Level().Find<LerpCoinGemText>("BalanceBar/gems");
}

TEST(NotEnoughGems, AnAdOfItsOwnIndexPaysTenGemsThatCountOnlyOnceTheirPanelCloses) {
  OpenMenu("starter");
  const int gems = CPlayerData::m_GemAmount;
  std::vector<CEventPlayer_FinishedWatchAd>& watched = Heard<CEventPlayer_FinishedWatchAd>();
  std::vector<CEventUI_OpenRateScreen>& rateRequests = Heard<CEventUI_OpenRateScreen>();
  Deliver(CEventPlayer_OpenNotEnoughGemScreen{});
  EXPECT_TRUE(Shows("NotEnoughGemScreen/screenGroup"));
  EXPECT_FALSE(Shows("NotEnoughGemScreen/gemShop"));  // There is no shop to send the player to.

  for (const int otherIndex : {0, 2}) Deliver(CEventPlayer_FinishedNimbusWatchAd{otherIndex});
  RunSeconds(1);
  EXPECT_EQ(CPlayerData::m_GemAmount, gems);

  Deliver(CEventPlayer_FinishedNimbusWatchAd{1});
  RunSeconds(0.6f);
  EXPECT_EQ(CPlayerData::m_GemAmount, gems + 10);
  EXPECT_FALSE(Shows("NotEnoughGemScreen/screenGroup"));
  EXPECT_TRUE(Shows("NotEnoughGemScreen/getGemScreen"));
  EXPECT_EQ(TextOf("NotEnoughGemScreen/gemAmount"), "10");
  EXPECT_FALSE(Shows("NotEnoughGemScreen/newsletterReward"));
  // The crate rack notes its own ad too; this panel notes one.
  EXPECT_EQ(std::ranges::count_if(watched, [](const auto& notice) { return notice.m_AdIndex == 1; }), 1);
  RunSeconds(3);
  EXPECT_EQ(GemCounter().CurrentAmount(), gems);

  Tap("gemDiscountOffer/close");  // A player who watches ads is offered gems for less.
  Tap("NotEnoughGemScreen/takeGems");
  EXPECT_FALSE(GameInstance::m_StopCoinGemTextLerp);
  EXPECT_TRUE(GemCounter().IsLerping());
  RunSeconds(1.3f);
  EXPECT_EQ(TextOf("BalanceBar/gems"), std::to_string(gems + 10));
  EXPECT_TRUE(rateRequests.empty());  // An ad reward never asks for a rating.

  // A server's gift of many gems reads as a number does everywhere else.
  Deliver(CEventPlayer_OpenGetGemScreen{25000, false});
  EXPECT_EQ(TextOf("NotEnoughGemScreen/gemAmount"), "25,000");
}

TEST(NotEnoughGems, ClosingAfterTheNewsletterRewardAsksForARatingUntilRated) {
  OpenMenu("starter");
  std::vector<CEventUI_OpenRateScreen>& rateRequests = Heard<CEventUI_OpenRateScreen>();
  for (const bool hasRated : {false, true}) {
    CPlayerData::m_HasRatedGame = hasRated;
    Deliver(CEventPlayer_OpenGetGemScreen{500, true});
    EXPECT_TRUE(Shows("NotEnoughGemScreen/newsletterReward"));
    RunSeconds(0.5f);
    Tap("NotEnoughGemScreen/takeGems");
    Deliver(CEventPlayer_OpenNotEnoughGemScreen{});
    RunSeconds(0.5f);
    Tap("NotEnoughGemScreen/screenGroup/cancel");
    EXPECT_EQ(Shows("RateScreen/screenGroup"), !hasRated);
    if (!hasRated) Tap("RateScreen/screenGroup/close");
    RunSeconds(0.5f);
  }
  ASSERT_EQ(rateRequests.size(), 1U);
  EXPECT_EQ(rateRequests[0].m_EventCount, 1);
}

TEST(NotEnoughCoins, OpensOnItsEventAndCloses) {
  OpenMenu("starter");
  Deliver(CEventPlayer_NotEnoughCoin{});
  Tap("NotEnoughMoneyScreen/confirm");
  RunSeconds(0.5f);
  EXPECT_FALSE(Shows("NotEnoughMoneyScreen/screenGroup"));
}

TEST(BalanceCounter, ShowsASpendAtOnceAndCountsAGainWithSeparators) {
  OpenMenu("starter");
  LerpCoinGemText& coins = *Scene::Level().Find<LerpCoinGemText>("BalanceBar/coins");
  Deliver(CEventPlayer_SetCoin{500});
  EXPECT_EQ(TextOf("BalanceBar/coins"), "500");

  // 500 coins count at the fastest speed, in 1.2 s; a second gain on the way starts from what is shown.
  Deliver(CEventPlayer_AddCoin{500});
  RunSeconds(0.6f);
  const int halfway = coins.CurrentAmount();
  EXPECT_GT(halfway, 500);
  EXPECT_LT(halfway, 1000);
  Deliver(CEventPlayer_AddCoin{20000});
  RunFrames(2);
  EXPECT_GE(coins.CurrentAmount(), halfway);
  EXPECT_LT(coins.CurrentAmount(), 2000);
  RunSeconds(3.1f);
  EXPECT_EQ(TextOf("BalanceBar/coins"), "21,000");
  EXPECT_FALSE(coins.IsLerping());

  // Totals beyond what a float holds exactly still arrive.
  Deliver(CEventPlayer_SetCoin{20'000'001});
  RunSeconds(3.1f);
  EXPECT_EQ(TextOf("BalanceBar/coins"), "20,000,001");
}

}  // namespace
}  // namespace clank::test
