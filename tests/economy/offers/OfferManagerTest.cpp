/*
 * Drives OfferManager through the menu and checks which offer panel opens, which one-shot key
 * lands in Preferences and whether the promo counts as triggered. A table of standings feeds one
 * parameterised test, and the single tests after it cover cases that need taps, ads, purchases or
 * a running countdown. The inputs are static fields of CPlayerData and GameInstance, so a test
 * opens the menu, writes those fields, and then calls CheckPromo or delivers an event.
 */
#include "economy/offers/OfferManager.h"

#include <gmock/gmock.h>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/ShopEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/storage/Preferences.h"
#include "platform/account/GameService.h"
#include "support/Launch.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// What the player's standing is when the menu checks for an offer.
struct Standing {
  // Doubles as the suffix of the generated test's name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  bool won;
  int age;
  int rank;
  int purchases = 0;
  int reincarnations = 0;
  bool isSignedIn = true;
  bool ownsInstantCrates = false;
  /// The panel that opens, or "" for none.
  const char* opens = "";
  /// The one-shot flag that is set, or "" for none.
  const char* flag = "";
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const Standing& standing, std::ostream* out) {
  *out << standing.name;
}

class OfferRules : public testing::TestWithParam<Standing> {};

const char* const kPanels[] = {"halfPriceOffer",   "gemDiscountOffer", "gemsLegendOffer", "instantLegendOffer",
                               "massiveGemsOffer", "freeTrialOffer",   "watchAdOffer",    "discordOffer"};

// Joins the names of the panels that show, without a separator. A test that expects one panel
// therefore also fails when a second is open beside it, and no panel gives the empty string.
std::string OpenPanels() {
  std::string open;
  for (const char* panel : kPanels) {
    if (Shows(std::string("OfferScreens/") + panel)) open += panel;
  }
  return open;
}

// Writes the age only after the account event is delivered, so the test's value stands over
// whatever that delivery left in m_PlayerAge.
Ref<OfferManager> MenuWithKnownAge(int age) {
  OpenMenu("veteran");
  const Ref<OfferManager> offers = OfferManager::Instance();
  Deliver(CFabEvent_GetAccountInfoSuccess{});
  GameInstance::m_PlayerAge = age;
  return offers;
}

TEST_P(OfferRules, OpensTheOfferThatTheStandingCallsFor) {
  const Standing& standing = GetParam();
  const Ref<OfferManager> offers = MenuWithKnownAge(standing.age);
  standing.isSignedIn ? GameService::SignIn() : GameService::SignOut();
  GameInstance::m_PlayerWinLastRound = standing.won;
  GameInstance::m_PlayerLostLastRound = !standing.won;
  GameInstance::m_PromoTriggered = false;
  CPlayerData::m_PlayerRank = standing.rank;
  CPlayerData::m_TotalIAPPurchaseCount = standing.purchases;
  CPlayerData::m_ReincarnationCount = standing.reincarnations;
  CPlayerData::m_InstantCratePurchased = standing.ownsInstantCrates;

  offers->CheckPromo();
  RunFrames(1);
  EXPECT_EQ(OpenPanels(), standing.opens);
  if (*standing.flag) {
    EXPECT_EQ(Preferences::GetInt(standing.flag), 1) << standing.flag;
  }
  // A panel or a spent key counts as a promo. WonSignedOutIsPromptedToSave has neither, so the
  // prompt to save must leave m_PromoTriggered false.
  EXPECT_EQ(GameInstance::m_PromoTriggered, *standing.opens || *standing.flag);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Offers, OfferRules, testing::Values(
    Standing{"LostWithFourPurchases", false, 30, 12, 4},
    Standing{"LostPayingVeteran", false, 20, 5, 1, 0, true, false, "massiveGemsOffer", "ShownMassiveGemDiscountPromo"},
    Standing{"LostPayingYoungster", false, 3, 3, 1, 0, true, false, "massiveGemsOffer", "ShownMassiveGemDiscountPromo2"},
    Standing{"LostPayingNewcomer", false, 0, 8, 2},
    Standing{"LostHighRankFallsThrough", false, 5, 6},
    Standing{"LostLowRank", false, 1, 2, 0, 0, true, false, "instantLegendOffer", "ShowInstantCrateOrGemOffer8"},
    Standing{"WonSignedOutIsPromptedToSave", true, 0, 2, 0, 0, false},
    Standing{"WonWithSixPurchases", true, 30, 12, 6},
    Standing{"WonMidRankTriesInstantCrates", true, 0, 5, 0, 0, true, false, "freeTrialOffer", "m_ShownFreeInstantCratePromo"},
    Standing{"WonOldHand", true, 15, 12, 0, 0, true, false, "instantLegendOffer", "ShowInstantCrateOrGemOffer6"},
    Standing{"WonOldHandWithInstantCrates", true, 15, 12, 0, 0, true, true, "gemsLegendOffer", "ShowInstantCrateOrGemOffer6"},
    Standing{"WonReborn", true, 2, 1, 0, 1, true, false, "instantLegendOffer", "ShowInstantCrateOrGemOffer3"},
    Standing{"WonNewcomer", true, 0, 12, 0, 0, true, false, "instantLegendOffer", "ShowInstantCrateOrGemOffer1"}),
    [](const testing::TestParamInfo<Standing>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Offers, TheCloudSavePromptComesFirstAndOnce) {
  const Ref<OfferManager> offers = MenuWithKnownAge(0);
  GameService::SignOut();
  GameInstance::m_PlayerWinLastRound = true;
  CPlayerData::m_PlayerRank = 12;
  offers->CheckPromo();
  RunFrames(1);
  EXPECT_TRUE(Shows("SettingsScreen/cloudPrompt"));
  EXPECT_EQ(OpenPanels(), "");
  Tap("cloudPrompt/cancel");
  // The player is still signed out here, so only the prompt having been shown once lets this check
  // go on to an offer. Age 0 and rank 12 then give the same panel as the WonNewcomer row.
  offers->CheckPromo();
  RunFrames(1);
  EXPECT_EQ(OpenPanels(), "instantLegendOffer");
}

TEST(Offers, ALegendStepWhoseBundleWasShownIsSpentWithoutAPanel) {
  Preferences::SetInt("ShownInstantCrateLegendaryBundlePromo", 1);
  const Ref<OfferManager> offers = MenuWithKnownAge(0);
  GameService::SignIn();
  GameInstance::m_PlayerWinLastRound = true;
  offers->CheckPromo();
  RunFrames(1);
  EXPECT_EQ(OpenPanels(), "");
  // The WonNewcomer row spends this same key and gets a panel. Here the bundle was already shown,
  // so the step is used up with nothing to see and still counts as the promo.
  EXPECT_EQ(Preferences::GetInt("ShowInstantCrateOrGemOffer1"), 1);
  EXPECT_TRUE(GameInstance::m_PromoTriggered);
}

TEST(Offers, WatchedAdsCountAndLeadToGemDeals) {
  MenuWithKnownAge(0);
  const int watched = CPlayerData::m_TotalWatchAdCount;
  Deliver(CEventPlayer_FinishedWatchAd{-1});
  EXPECT_EQ(CPlayerData::m_TotalWatchAdCount, watched);
  Deliver(CEventPlayer_FinishedWatchAd{2});  // An interstitial, too young for the half price.
  EXPECT_EQ(CPlayerData::m_TotalWatchAdCount, watched + 1);
  EXPECT_EQ(OpenPanels(), "");
  Deliver(CEventPlayer_FinishedWatchAd{1});
  EXPECT_EQ(OpenPanels(), "gemDiscountOffer");
  EXPECT_EQ(CPlayerData::m_SpecialOfferIndex, 1);
  EXPECT_TRUE(CPlayerData::m_IsEnableSpecialOffer);

  // A purchase closes the overlay.
  Deliver(CEventPlayer_PurchasedIAPSuccess{"com.clankfray.consumable.gemdiscount"});
  EXPECT_FALSE(Shows("OfferScreens/allGroup"));
}

TEST(Offers, APurchaseElsewhereLeavesTheMenuCovered) {
  MenuWithKnownAge(0);
  GameInstance::m_MainMenuIsActive = false;  // The shop lies over it.
  Deliver(CEventPlayer_PurchasedIAPSuccess{"com.clankfray.consumable.gem0"});
  EXPECT_FALSE(GameInstance::m_MainMenuIsActive);
}

TEST(Offers, TheCountdownShowsTheRunningOfferAndIgnoresAnUnknownIndex) {
  const Ref<OfferManager> offers = MenuWithKnownAge(30);
  CPlayerData::m_PlayerRank = 12;
  Deliver(CEventPlayer_FinishedWatchAd{0});
  ASSERT_EQ(OpenPanels(), "halfPriceOffer");
  // That is 3847.5 seconds of an 86400-second day, which leaves 82552.5, or 22h 55m 52.5s. The
  // half second is cut off in the text and leaves room for the frame that runs before the check.
  CPlayerData::SpecialOfferTimePassed = 3600 + 60 * 4 + 7.5;
  RunFrames(1);
  EXPECT_EQ(TextOf("OfferScreens/halfPriceOffer/timer"), "22h 55m 52s");
  CPlayerData::SpecialOfferTimePassed = 86401;
  RunFrames(1);
  EXPECT_EQ(TextOf("OfferScreens/halfPriceOffer/timer"), "-");

  // The clock goes back to 0 so that the unknown index, and not an expired day, is what has to
  // switch the countdown off.
  CPlayerData::m_SpecialOfferIndex = 9;
  CPlayerData::SpecialOfferTimePassed = 0;
  offers->RefreshCountdown();
  RunFrames(1);
  EXPECT_FALSE(offers->m_EnableSpecialOfferCountdown);
}

TEST(Offers, TakingTheTrialStartsItAndClosesItsPanel) {
  const Ref<OfferManager> offers = MenuWithKnownAge(0);
  offers->OpenFreeInstantCrateScreen();
  RunFrames(1);
  EXPECT_EQ(CPlayerData::m_SpecialOfferIndex, 6);
  const auto& activated = Heard<CEventPlayer_ActivateFreeInstantCrate>();
  Tap("freeTrialOffer/take");
  EXPECT_EQ(activated.size(), 1u);
  EXPECT_TRUE(CPlayerData::m_InstantCrateFreeActivated);
  EXPECT_TRUE(CPlayerData::m_InstantCrateFreeDoneBefore);
  EXPECT_FALSE(Shows("OfferScreens/freeTrialOffer"));
  EXPECT_FALSE(Shows("OfferScreens/allGroup"));
}

TEST(Offers, NoOpenerWorksBeforeTheAgeIsKnown) {
  OpenMenu("veteran");
  const Ref<OfferManager> offers = OfferManager::Instance();
  GameInstance::m_FinishGetAccountInfo = false;
  offers->m_FinishLoading = false;
  offers->OpenGemDiscountScreen();
  offers->OpenFreeInstantCrateScreen();
  offers->OpenDiscordScreen();
  RunFrames(1);
  EXPECT_EQ(OpenPanels(), "");
  // A refused opener must not spend its one-shot key, or the offer would be used up before the
  // player had seen it.
  EXPECT_EQ(Preferences::GetInt("ShownGemDiscountPromo"), 0);
}

}  // namespace
}  // namespace clank::test
