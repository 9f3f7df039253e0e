/*
 * Exercises the shop as a player meets it, by tapping its buttons and reading its labels, and
 * checks the effect on CPlayerData. Clocks such as FreeCrateTimePassed hold the seconds gone by,
 * so a test makes something ready by writing a value just past its wait time. Licensed robots, ad
 * rewards and server tags enter as delivered events, without a store or an ad. CountdownText and
 * VendorPriceOf are static and are checked directly, with no menu open.
 */
#include <gmock/gmock.h>

#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/events/ShopEvents.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "economy/shop/Shop_UI.h"
#include "economy/store/Purchaser.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "platform/notifications/Notifications.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

Shop_UI& Shop() {
  return *Scene::Level().Find<Shop_UI>("Shop");
}

// Sets the strip's position and waits for it to settle. Negative values bring later items into
// view: the coins are tapped at -1200 and the giant crate at 0.
void ScrollTo(float x) {
  Shop().m_PosX = x;
  RunSeconds(2);
}

// Looks through the six part lists and compares the PartPtr itself, so a copy with equal contents
// is not found.
bool IsInUndergroundInventory(const PartPtr& part) {
  const InventoryPartData& inventory = *InventoryBase::m_UGInventoryPartDataList;
  for (const PartList* list : {&inventory.m_CorePartList, &inventory.m_HeadPartList, &inventory.m_ArmPartList,
                               &inventory.m_LegPartList, &inventory.m_WeaponPartList, &inventory.m_ChipPartList}) {
    if (std::find(list->begin(), list->end(), part) != list->end()) return true;
  }
  return false;
}

/// Goes through the reveal of a crate that was just opened.
void CollectCrate() {
  RunSeconds(0.5f);
  Tap("openCrate");
  Tap("collectAll");
  RunSeconds(2.5f);
  Tap("collect");
  RunSeconds(0.5f);
}

// Runs a frame first so that a state just written by the test has reached the screen. An element
// that the inspector reports nothing for counts as not tappable, so false covers both hidden and
// disabled.
bool IsTappable(std::string_view path) {
  RunFrames(1);
  const std::optional<VisibleElement> element = UiInspector::Inspect(*Scene::Level().Find(path));
  return element && element->IsTappable();
}

/// When each reminder of the free crate is due.
std::vector<double> FreeCrateReminders() {
  std::vector<double> due;
  // The answer may come later, so a frame runs before the function returns; the callback writes to
  // a local by reference and must not outlive it.
  Notifications().ListScheduled([&due](const std::vector<LocalNotification>& scheduled, const std::string& /*error*/) {
    for (const LocalNotification& entry : scheduled) {
      if (entry.id == "notif_freecrate") due.push_back(entry.dueAt);
    }
  });
  RunFrames(1);
  return due;
}

TEST(Shop, CountdownsShowHoursMinutesAndSeconds) {
  EXPECT_EQ(Shop_UI::CountdownText(86400, 72), "24h 00m 00s");
  EXPECT_EQ(Shop_UI::CountdownText(21600, 24), "6h 00m 00s");
  // The sum is 97623.9 seconds, or 27 hours, 7 minutes and 3.9 seconds. With 24 as the second
  // argument the hours wrap to 3, while 72 above lets a full 24 stand, and the fraction is cut,
  // not rounded.
  EXPECT_EQ(Shop_UI::CountdownText(86400 + 3 * 3600 + 7 * 60 + 3.9, 24), "3h 07m 03s");
}

TEST(Shop, EachGemPackShowsTheGemsThatBuyingItGrants) {
  OpenMenu("starter");
  const char* const shown[] = {"100", "200", "500", "1,300", "3,000", "10,000", "25,000"};
  for (int pack = 0; pack < std::ssize(shown); ++pack) {
    SCOPED_TRACE(pack);
    // Steps through the enum from GemSet0, so the seven packs must keep consecutive values in the
    // order of the labels above.
    const auto product = static_cast<EStoreProduct>(static_cast<int>(EStoreProduct::GemSet0) + pack);
    EXPECT_EQ(FormatThousands(Purchaser::GemsOf(product)), shown[pack]);
    EXPECT_EQ(TextOf(fmt::format("Shop/gemSet{}/amount", pack)), shown[pack]);
    EXPECT_EQ(TextOf(fmt::format("Shop/gemSetUG{}/amount", pack)), shown[pack]);
  }
}

TEST(Shop, DuringTheTutorialTheFreeCrateIsReadyWhereTheStripOpens) {
  OpenMenu("starter");
  CPlayerData::m_HasFinishedTutorial = false;
  Tap("MainMenu/shop");
  // Opening the shop in the tutorial pushes the clock far past the six hours of the wait, so the
  // crate is ready whatever the profile held.
  EXPECT_GE(CPlayerData::FreeCrateTimePassed, 999999);
  EXPECT_TRUE(IsTappable("Shop/freeCrate"));
  EXPECT_EQ(TextOf("Shop/freeCrateTimer"), "Collect");

  Tap("Shop/freeCrate");
  EXPECT_FALSE(Shows("Shop/freeCrateUpgradeScreen")) << "no ad in the tutorial";
  EXPECT_FALSE(IsTappable("Shop/freeCrate"));
  EXPECT_LT(CPlayerData::FreeCrateTimePassed, 1);
  EXPECT_THAT(TextOf("Shop/freeCrateTimer"), testing::StartsWith("5h 59m"));

  // Its reminder is set once, when the crate is taken, and later menu loads leave it as it is.
  const std::vector<double> reminders = FreeCrateReminders();
  ASSERT_EQ(reminders.size(), 1u);
  // With five seconds gone, a reminder set afresh for a full wait would fall later than the first,
  // and the comparison below would show it.
  RunSeconds(5);
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  RunSeconds(1);
  EXPECT_EQ(FreeCrateReminders(), reminders);
}

// The ready crate's word is set once, so it must follow a language chosen afterwards, as Arabic is at every launch.
TEST(Shop, TheReadyFreeCrateFollowsAChangeOfLanguage) {
  OpenMenu("starter");
  CPlayerData::m_HasFinishedTutorial = false;
  Tap("MainMenu/shop");
  ASSERT_EQ(TextOf("Shop/freeCrateTimer"), "Collect");
  Localization::SetCurrentLanguageCode("de");
  RunFrames(1);
  EXPECT_EQ(TextOf("Shop/freeCrateTimer"), "Abholen");
  Localization::SetCurrentLanguageCode("en");
  RunFrames(1);
  EXPECT_EQ(TextOf("Shop/freeCrateTimer"), "Collect");
}

TEST(Shop, AfterTheTutorialTheFreeCrateWaitsSixHoursAndOffersTheNormalOneToo) {
  OpenMenu("starter");
  CPlayerData::FreeCrateTimePassed = Shop_UI::kFreeCrateWaitTime + 1;
  RunFrames(1);
  EXPECT_TRUE(Shows("MainMenu/shopMarker"));
  Tap("MainMenu/shop");
  Tap("Shop/freeCrate");
  ASSERT_TRUE(Shows("Shop/freeCrateUpgradeScreen"));
  Tap("Shop/takeNormal");
  EXPECT_FALSE(Shows("Shop/freeCrateUpgradeScreen"));
  CollectCrate();
  EXPECT_FALSE(IsTappable("Shop/freeCrate"));
  Tap("Shop/back");
  EXPECT_FALSE(Shows("MainMenu/shopMarker"));

  CPlayerData::FreeCrateTimePassed = Shop_UI::kFreeCrateWaitTime + 1;
  Tap("MainMenu/shop");
  EXPECT_TRUE(IsTappable("Shop/freeCrate"));

  // The ad's reward hands out the crate, upgraded, whatever the clock says.
  CPlayerData::FreeCrateTimePassed = 100;
  Deliver(CEventPlayer_FinishedNimbusWatchAd{5});
  RunSeconds(0.1f);
  EXPECT_GE(CPlayerData::FreeCrateTimePassed, 100) << "not the base shop's ad";
  Deliver(CEventPlayer_FinishedNimbusWatchAd{4});
  // The flag is up as soon as the ad's event arrives and down again once the crate is handed out,
  // so the upgrade does not carry over to the next crate. The clock restarts from 0 although only
  // about 100 seconds of the wait had passed.
  EXPECT_TRUE(Shop().m_IsUpgradeFreeCrate);
  RunSeconds(0.1f);
  EXPECT_FALSE(Shop().m_IsUpgradeFreeCrate);
  EXPECT_LT(CPlayerData::FreeCrateTimePassed, 1);
  EXPECT_FALSE(IsTappable("Shop/freeCrate"));
}

TEST(Shop, GemsBuyCoinsOrCratesOnlyWhenThereAreEnough) {
  OpenMenu("starter");
  const std::vector<CEventPlayer_OpenNotEnoughGemScreen>& refusals = Heard<CEventPlayer_OpenNotEnoughGemScreen>();
  // One gem short of the price, while the second try has exactly 300. Together they pin the
  // boundary: an exact balance is enough and leaves 0.
  Deliver(CEventPlayer_SetGem{299});
  Tap("MainMenu/shop");
  ScrollTo(-1200);
  Tap("Shop/coins");
  Tap("Shop/confirmCoins/buy");
  EXPECT_EQ(refusals.size(), 1U);
  EXPECT_EQ(CPlayerData::m_GemAmount, 299);
  Tap("NotEnoughGemScreen/cancel");

  Deliver(CEventPlayer_SetGem{300});
  const int coins = CPlayerData::m_CoinAmount;
  Tap("Shop/coins");
  Tap("Shop/confirmCoins/buy");
  EXPECT_EQ(CPlayerData::m_GemAmount, 0);
  EXPECT_EQ(CPlayerData::m_CoinAmount - coins, 1000000);
  EXPECT_TRUE(Shows("Shop/screenGroup")) << "coins keep the shop open";

  ScrollTo(0);
  Tap("Shop/giant");
  Tap("Shop/confirmGiant/buy");
  EXPECT_EQ(refusals.size(), 2U);
  Tap("NotEnoughGemScreen/cancel");
  Deliver(CEventPlayer_SetGem{300});
  Tap("Shop/giant");
  Tap("Shop/confirmGiant/buy");
  EXPECT_EQ(CPlayerData::m_GemAmount, 0);
  EXPECT_FALSE(Shows("Shop/screenGroup")) << "a crate closes the shop for its reveal";
  EXPECT_TRUE(Shows("MainMenu/screenGroup"));
}

TEST(Shop, ALicensedRobotsRewardTakesTheMenuUnderground) {
  OpenMenu("starter");
  CPlayerData::m_HasUnlockedUGMode = false;
  Tap("MainMenu/shop");
  Deliver(CEventPlayer_PurchasedWarhulk{2});
  EXPECT_TRUE(CPlayerData::m_HasUnlockedUGMode);
  EXPECT_TRUE(GameInstance::m_EarlyUnlockWarhulk);
  EXPECT_TRUE(Shows("Shop/screenGroup")) << "index 2 brings no crate";
  RunSeconds(3);
  EXPECT_EQ(CPlayerData::m_CurrentGameMode, EGameMode::UG);
}

TEST(Shop, TagsFromTheServerRestoreThePermanentPowers) {
  OpenMenu("starter");
  // Sets up a running trial. The tag for the bought power must end it, clearing both the flag and
  // this clock; the third tag matches neither power.
  CPlayerData::SpecialOfferTimePassed = 500;
  CPlayerData::m_InstantCrateFreeActivated = true;
  CFabEvent_GetPlayerTagsSuccess tags{.m_PlayfabID = Session::m_PlayerPlayFabID};
  tags.m_Result.Tags = {"title.1.InstantCratePurchased", "title.1.RemoveAds", "title.1.Other"};
  Deliver(tags);
  EXPECT_TRUE(CPlayerData::m_InstantCratePurchased);
  EXPECT_TRUE(CPlayerData::m_RemoveAdsSubscribed);
  EXPECT_FALSE(CPlayerData::m_InstantCrateFreeActivated);
  EXPECT_EQ(CPlayerData::SpecialOfferTimePassed, 0);

  Tap("MainMenu/shop");
  EXPECT_EQ(TextOf("Shop/instantCrate/price"), "Bought");
  EXPECT_FALSE(IsTappable("Shop/instantCrate"));
  Localization::SetCurrentLanguageCode("fr");
  RunFrames(1);
  EXPECT_EQ(TextOf("Shop/instantCrate/price"), "Acheté");
  Localization::SetCurrentLanguageCode("en");
}

TEST(Shop, TheVendorPricesPartsByTheirFuseCostTuningRarityAndStars) {
  BasePartDataStruct piece{.m_PartType = EPartSlot::Core, .m_CoreIndex = ECore::Spectre, .m_CurrentExp = 1};
  EXPECT_EQ(Shop_UI::VendorPriceOf(piece), 800000);
  piece.m_PartType = EPartSlot::Leg;
  EXPECT_EQ(Shop_UI::VendorPriceOf(piece), 200000);

  BasePartDataStruct part{.m_PartType = EPartSlot::Arm, .m_ArmIndex = EArm::Medium, .m_StarsAmount = 1};
  const float fuse = static_cast<float>(part.GetCoinAmountRequiredToFuse(0));
  // A cost of 0 would make the products below 0 as well, and the comparisons would pass without
  // testing the factors.
  ASSERT_GT(fuse, 0);
  EXPECT_EQ(Shop_UI::VendorPriceOf(part), RoundToInt(fuse));
  part.m_TuneLevel = 2;
  part.m_TuneType = ETuneType::Energy;
  part.m_PartRarity = EPartRarity::Legendary;
  part.m_StarsAmount = 4;
  const float tunedFuse = static_cast<float>(part.GetCoinAmountRequiredToFuse(0));
  // Tune level 2 adds half the fuse cost per level, which doubles it, and the remaining factors
  // multiply that by 27. A fuse cost of 1000 would be priced at 54000. The cost is asked for again
  // above because the part has changed.
  EXPECT_EQ(Shop_UI::VendorPriceOf(part), RoundToInt((tunedFuse + tunedFuse * 2 * 0.5f) * 3 * 6 * 1.5f));
}

TEST(Shop, TheVendorSellsEachOfItsTwoPartsOnceUntilTheHourIsUp) {
  OpenMenu("veteran");
  // Slot 0 has no campaign (stars 0), and slot 1 a rarity held to 3 and stars held to 5.
  GameInstance::m_UGVendorRarityStar = "7_0_7_9";
  Tap("MainMenu/switchMode");
  RunSeconds(3);
  Tap("UGMainMenu/shop");
  ASSERT_EQ(CPlayerData::m_UGSpecialItemList.size(), 2U);
  const PartPtr first = CPlayerData::m_UGSpecialItemList[0];
  EXPECT_EQ(CPlayerData::m_UGSpecialItemList[1]->m_PartRarity, EPartRarity::Legendary);
  EXPECT_EQ(CPlayerData::m_UGSpecialItemList[1]->m_StarsAmount, 5);

  // Gives exactly the asking price, so the sale must go through and leave 0; that empty purse then
  // serves for the refusal on the second part.
  Deliver(CEventPlayer_SetCoin{Shop().m_UGSpecialItemShopButtonPriceList[0]});
  Tap("Shop/vendorInfo0");
  ASSERT_TRUE(Shows("Shop/confirmVendor"));
  Tap("Shop/vendorPartBuy");
  EXPECT_EQ(CPlayerData::m_CoinAmount, 0);
  // m_IsNew tells a sold vendor part from an unsold one: it drops on the sale here and stays up
  // when the second purchase is refused.
  EXPECT_FALSE(first->m_IsNew);
  EXPECT_TRUE(IsInUndergroundInventory(first)) << "the same part, not a copy";
  EXPECT_EQ(TextOf("Shop/vendorPrice0"), "Bought");
  EXPECT_FALSE(IsTappable("Shop/vendorBuy0"));
  Localization::SetCurrentLanguageCode("de");
  RunFrames(1);
  EXPECT_EQ(TextOf("Shop/vendorPrice0"), "Gekauft");
  Localization::SetCurrentLanguageCode("en");
  RunFrames(1);

  // Too few coins for the other: nothing changes.
  const std::vector<CEventPlayer_NotEnoughCoin>& refusals = Heard<CEventPlayer_NotEnoughCoin>();
  Tap("Shop/vendorBuy1");
  EXPECT_EQ(refusals.size(), 1U);
  EXPECT_TRUE(CPlayerData::m_UGSpecialItemList[1]->m_IsNew);
  Tap("NotEnoughMoneyScreen/confirm");

  Tap("Shop/back");
  Tap("UGMainMenu/shop");
  EXPECT_EQ(CPlayerData::m_UGSpecialItemList[0], first) << "the pair stays within the hour";
  Tap("Shop/back");
  // Moves the clock one second past the wait. The frame lets that take effect before the shop is
  // opened, and the slot that was sold then holds a new part that can be bought.
  CPlayerData::VendorItemResetTimePassed = Shop_UI::kVendorItemResetWaitTime + 1;
  RunFrames(1);
  Tap("UGMainMenu/shop");
  EXPECT_NE(CPlayerData::m_UGSpecialItemList[0], first);
  EXPECT_TRUE(IsTappable("Shop/vendorBuy0"));
}

TEST(Shop, TheRunningSpecialOfferOpensAgainFromItsButton) {
  OpenMenu("veteran");
  CPlayerData::m_IsEnableSpecialOffer = true;
  // Index 1 is the gem discount, so its icon shows and the crate's does not, and the button leads
  // back to that panel.
  CPlayerData::m_SpecialOfferIndex = 1;
  Tap("MainMenu/shop");
  EXPECT_TRUE(Shows("Shop/offerGem"));
  EXPECT_FALSE(Shows("Shop/offerCrate"));
  EXPECT_THAT(TextOf("Shop/offerTimer"), testing::StartsWith("23h 59m"));
  Tap("Shop/specialOffer");
  EXPECT_TRUE(Shows("OfferScreens/allGroup/gemDiscountOffer"));

  // The offer's day runs out, and its button goes.
  Tap("gemDiscountOffer/close");
  CPlayerData::SpecialOfferTimePassed = Shop_UI::kSpecialOfferWaitTime + 1;
  RunFrames(2);
  EXPECT_FALSE(Shows("Shop/specialOffer"));
  EXPECT_FALSE(CPlayerData::m_IsEnableSpecialOffer);
}

}  // namespace
}  // namespace clank::test
