/*
 * Plays the crate racks through the real menu: winning, unlocking, paying, watching ads and
 * opening. A test typically writes the static profile fields, calls Reload so that the racks take
 * them over, taps buttons by name and then reads the profile, the labels and the events heard. The
 * base rack and the underground rack share the same class but keep separate lists, timers and ad
 * counts, so several checks confirm that one leaves the other alone.
 */
#include <algorithm>

#include "backend/gateway/TitleSwitches.h"
#include "core/app/GameInstance.h"
#include "core/events/CrateEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/events/ShopEvents.h"
#include "core/profile/CPlayerData.h"
#include "economy/crates/CrateBox.h"
#include "economy/crates/CrateBoxUnlockScreen.h"
#include "engine/scene/Random.h"
#include "platform/ads/StandInAdNetwork.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using P = CPlayerData;
using enum ECrateType;

// Finds the rack by its mode, as both are in the scene. Without a match the reference is empty.
Ref<CrateBox> Rack(EGameMode mode) {
  for (const Ref<CrateBox>& rack : Scene::FindAll<CrateBox>()) {
    if (rack->m_GameMode == mode) return rack;
  }
  return {};
}

/// Loads the racks again, as a scene load does.
void Reload() {
  Deliver(CEventPlayer_GameDataFinishLoaded{});
}

void SetGems(int gems) {
  Deliver(CEventPlayer_SetGem{gems});
}

TEST(CrateRack, WinsBecomeCratesAndALoadKeepsTheRackSound) {
  OpenMenu("veteran");
  const Ref<CrateBox> rack = Rack(EGameMode::BASE);
  EXPECT_TRUE(Shows("slot0/empty") && !Shows("slot0/crate"));

  // Three wins make one crate, so 7 wins fill two slots and leave 1 win over for the next.
  P::m_QuickFightWinAmount = 7;
  Reload();
  EXPECT_EQ(P::m_QuickFightWinAmount, 1);
  EXPECT_EQ(std::ranges::count_if(P::m_CrateIndexList, [](int crate) { return crate != 0; }), 2);
  EXPECT_TRUE(Shows("slot0/crate") && Shows("slot0/lock") && Shows("slot1/crate") && Shows("slot2/empty"));
  EXPECT_FALSE(P::m_IsCrateSlotFull);

  // A damaged save: too long a list, and an unlock on a slot that does not exist.
  P::m_CrateIndexList = {1, 2, 14, 1, 2, 2};
  P::m_HasActivatedCrateTimer = true;
  P::m_ActivatedCrateIndex = 9;
  P::CrateTimePassed = 50;
  Reload();
  // The list is cut to its first four entries. Slot 9 is not among them, so its unlock is dropped,
  // and with no 0 left the rack counts as full.
  EXPECT_EQ(P::m_CrateIndexList, (std::vector<int>{1, 2, 14, 1}));
  EXPECT_FALSE(P::m_HasActivatedCrateTimer);
  EXPECT_TRUE(P::m_IsCrateSlotFull);

  // A full rack loses the crate, and the wins are spent all the same.
  P::m_QuickFightWinAmount = 3;
  Reload();
  EXPECT_EQ(P::m_QuickFightWinAmount, 0);
  EXPECT_EQ(P::m_CrateIndexList, (std::vector<int>{1, 2, 14, 1}));

  // The cloud brings back an emptier rack: quick fights may go on.
  P::m_CrateIndexList = {0, 2, 0, 0};
  Reload();
  EXPECT_FALSE(P::m_IsCrateSlotFull);

  // The new crate takes the first empty slot, here slot 0, and shows up in the profile's list
  // without a reload.
  rack->AddToCrateList(Super, 1);
  EXPECT_EQ(P::m_CrateIndexList, (std::vector<int>{2, 2, 0, 0}));
}

TEST(CrateRack, OneInNineQuickFightCratesIsTheBetterKind) {
  OpenMenu("veteran");
  Random::Seed(2);
  const Ref<CrateBox> rack = Rack(EGameMode::BASE);
  int better = 0;
  constexpr int kCrates = 3000;
  for (int i = 0; i < kCrates; ++i) {
    P::m_QuickFightWinAmount = 3;
    rack->CheckQuickFightWinAmount();
    better += rack->m_CrateList[0] == Super ? 1 : 0;
    // Emptying slot 0 gives the next crate a place. Otherwise the rack would fill up after a few
    // rounds and the later crates would be lost.
    rack->m_CrateList[0] = None;
  }
  // With 3000 crates the standard deviation of the share is about 0.006, so a margin of 0.02
  // leaves room for chance and still notices a changed rate.
  EXPECT_NEAR(better / static_cast<double>(kCrates), 0.11, 0.02);

  // During this event the same three wins give a Legendary crate in place of the usual draw.
  GameInstance::m_GameEventIndex = EGameEvent::FRENZYFRIDAYCRATES;
  P::m_TutorialIndex = 5;
  P::m_QuickFightWinAmount = 3;
  rack->CheckQuickFightWinAmount();
  EXPECT_EQ(rack->m_CrateList[0], Legendary);
}

TEST(CrateRack, AnUnlockRunsItsTimeAndCostsTheShareOfGemsStillToRun) {
  OpenMenu("veteran");
  GameInstance::m_IsNewTypeUserTest = true;
  P::m_CrateIndexList = {1, 2, 0, 0};
  Reload();
  const Ref<CrateBox> rack = Rack(EGameMode::BASE);
  const Ref<CrateBoxUnlockScreen> screen = rack->m_CrateBoxUnlockScreen;

  Tap("slot0/button");
  EXPECT_EQ(TextOf("CrateBoxUnlockScreen/timeNeeded"), "Unlock: 3h");
  Tap("CrateBoxUnlockScreen/unlock");
  EXPECT_TRUE(P::m_HasActivatedCrateTimer);
  // The 3 hours on the label are 10800 seconds, the unit in which the passed time is counted.
  EXPECT_EQ(rack->m_CrateWaitTime, 10800);

  P::CrateTimePassed = 5400;
  // The price follows the time still to run. At 5400 of 10800 seconds it is 20 gems, and with a
  // single second left it is still 1, not 0.
  screen->CalculateGemNeededToUnlock(false);
  EXPECT_EQ(screen->m_GemNeeded, 20);
  P::CrateTimePassed = 10799;
  screen->CalculateGemNeededToUnlock(false);
  EXPECT_EQ(screen->m_GemNeeded, 1);

  // An ad for the underground rack leaves this one alone; its own takes half an hour off. The first ad is ready 9.5 s
  // into the run.
  RunSeconds(12);
  P::CrateTimePassed = 1000;
  Deliver(CEventPlayer_FinishedNimbusWatchAd{2});
  RunSeconds(0.6f);
  // Only the running clock may have moved the time: 1000 plus about 0.6 seconds stays below 1002,
  // whereas the ad's half hour would not.
  EXPECT_LT(P::CrateTimePassed, 1002);
  Tap("CrateBoxUnlockScreen/watchAd");
  ASSERT_TRUE(StandInAdNetwork::IsShowing());
  StandInAdNetwork::FinishShowing();
  RunSeconds(0.6f);
  // The ad adds 1800 seconds to the 1000 already passed, and the clock adds the rest.
  EXPECT_GT(P::CrateTimePassed, 2800);
  EXPECT_FALSE(Shows("CrateBoxUnlockScreen/screenGroup"));

  // Another slot costs the full price, and too few gems spend nothing.
  Tap("slot1/button");
  EXPECT_TRUE(Shows("CrateBoxUnlockScreen/anotherUnlocking"));
  EXPECT_EQ(TextOf("CrateBoxUnlockScreen/anotherUnlocking/payGem"), "120");
  const auto& refused = Heard<CEventPlayer_OpenNotEnoughGemScreen>();
  // One gem short of the price of 120, to test the limit itself.
  SetGems(119);
  Tap("CrateBoxUnlockScreen/anotherUnlocking/payGem");
  EXPECT_EQ(refused.size(), 1u);
  EXPECT_EQ(P::m_GemAmount, 119);
  Tap("NotEnoughGemScreen/cancel");
  SetGems(130);
  const auto& opened = Heard<CEventUI_OpenWeaponGainedUI>();
  const auto& spent = Heard<CEventPlayer_AddGem>();
  Tap("CrateBoxUnlockScreen/anotherUnlocking/payGem");
  ASSERT_FALSE(spent.empty());
  // The price is the first gem event. Gems found in the opened crate may follow it, so the size of
  // the list is not checked.
  EXPECT_EQ(spent[0].m_GemValue, -120);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].m_CrateType, Super);
  // Only the paid slot is emptied. The crate in slot 0 stays, and its timer runs on.
  EXPECT_EQ(P::m_CrateIndexList, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_TRUE(P::m_HasActivatedCrateTimer);

  // When the time is up the slot says so, and a tap opens it.
  Tap("openCrate");
  Tap("collectAll");
  RunSeconds(1.5f);
  Tap("collect");
  // One second past the wait of 10800.
  P::CrateTimePassed = 10801;
  RunFrames(1);
  EXPECT_EQ(TextOf("slot0/timer"), "Tap to Open");
  Tap("slot0/button");
  EXPECT_FALSE(P::m_HasActivatedCrateTimer);
  EXPECT_EQ(P::CrateTimePassed, 0);
  EXPECT_EQ(opened.size(), 2u);
}

TEST(CrateRack, TheTutorialKeepsTheRackStillAndOpensForFree) {
  OpenMenu("veteran");
  P::m_TutorialIndex = 7;
  P::m_CrateIndexList = {0, 0, 0, 0};
  P::m_HasActivatedCrateTimer = true;
  P::m_ActivatedCrateIndex = 0;
  P::m_QuickFightWinAmount = 3;
  Reload();
  // The three wins still become a crate, and during the tutorial it is a Super one. The unlock
  // that was set beforehand is cleared by the load.
  EXPECT_EQ(P::m_CrateIndexList[0], static_cast<int>(Super));
  EXPECT_FALSE(P::m_HasActivatedCrateTimer);

  SetGems(0);
  Tap("slot0/button");
  Tap("CrateBoxUnlockScreen/unlock");
  EXPECT_EQ(TextOf("CrateBoxUnlockScreen/skipTimer/payGem"), "Free") << "the button shows what the player pays";
  const auto& spent = Heard<CEventPlayer_AddGem>();
  Tap("CrateBoxUnlockScreen/skipTimer/payGem");
  EXPECT_EQ(P::m_CrateIndexList[0], 0);
  // The crate itself may give gems, so gem events are allowed, but none may take gems away or be
  // worth 0.
  for (const CEventPlayer_AddGem& gems : spent) EXPECT_GT(gems.m_GemValue, 0);
}

TEST(CrateRack, TheInstantPowerOpensAnySlotAndEndsTheUnlock) {
  OpenMenu("veteran");
  P::m_CrateIndexList = {1, 1, 0, 0};
  P::m_HasActivatedCrateTimer = true;
  P::m_ActivatedCrateIndex = 0;
  P::CrateTimePassed = 100;
  P::m_InstantCratePurchased = true;
  Reload();
  EXPECT_FALSE(Shows("slot1/lock"));
  EXPECT_TRUE(Shows("instantCrate"));
  // The timer belongs to slot 0, yet slot 1 opens at once. The unlock ends with it, while the
  // crate in slot 0 stays.
  Tap("slot1/button");
  EXPECT_EQ(P::m_CrateIndexList, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_FALSE(P::m_HasActivatedCrateTimer);
  EXPECT_EQ(P::CrateTimePassed, 0);
}

TEST(CrateRack, TheFreeTrialEndsInEitherMenu) {
  OpenMenu("veteran");
  P::m_CrateIndexList = {1, 0, 0, 0};
  P::m_InstantCrateFreeActivated = true;
  P::m_InstantCrateFreeTimePassed = 0;
  Deliver(CEventPlayer_ActivateFreeInstantCrate{});
  EXPECT_TRUE(Shows("trialBar"));
  RunSeconds(1.1f);
  // The trial lasts 3600 seconds. After 1.1 of them 3598.9 are left, shown in whole seconds as 59m
  // 58s.
  EXPECT_EQ(TextOf("trialTime"), "59m 58s");

  Tap("switchMode");
  RunSeconds(1);
  // The hour runs out while the underground menu is open, so the end of the trial must not depend
  // on the menu it began in.
  P::m_InstantCrateFreeTimePassed = 3601;
  RunFrames(2);
  EXPECT_FALSE(P::m_InstantCrateFreeActivated);
}

TEST(CrateRack, TheCrateShopFillsTheSlotThatWasTapped) {
  OpenMenu("veteran");
  SetGems(10);
  Tap("slot2/buy");
  Tap("CrateBoxShopScreen/buy");
  // The crate costs exactly the 10 gems the player has. It goes to slot 2, not to the first empty
  // slot.
  EXPECT_EQ(P::m_GemAmount, 0);
  EXPECT_EQ(P::m_CrateIndexList[2], 1);
  EXPECT_TRUE(Shows("slot2/crate"));

  const auto& refused = Heard<CEventPlayer_OpenNotEnoughGemScreen>();
  Tap("slot0/buy");
  Tap("CrateBoxShopScreen/buy");
  EXPECT_EQ(refused.size(), 1u);
  // A refused purchase leaves the shop open.
  EXPECT_TRUE(Shows("CrateBoxShopScreen/screenGroup"));
}

TEST(CrateRack, TheUndergroundRackKeepsItsOwnCratesPricesAndAds) {
  OpenMenu("veteran");
  Tap("switchMode");
  WaitForCurtain();
  SetGems(100);
  Tap("UGMainMenu/slot1/buy");
  Tap("UGCrateBoxShopScreen/buy");
  EXPECT_EQ(P::m_GemAmount, 80);
  EXPECT_EQ(P::m_UGCrateIndexList, (std::vector<int>{0, static_cast<int>(UGNormal), 0, 0}));
  EXPECT_TRUE(std::ranges::all_of(P::m_CrateIndexList, [](int crate) { return crate == 0; }));

  const Ref<CrateBox> rack = Rack(EGameMode::UG);
  rack->StartUnlockingCrate(1);
  EXPECT_EQ(rack->m_CrateWaitTime, 18000);  // Every player of ours came late enough for the longer waits.
  rack->OnPressCrateBox(1);
  // Ad index 0 is not this rack's and takes nothing off. Index 2 is, and it adds 1800 seconds and
  // counts as one watched ad.
  Deliver(CEventPlayer_FinishedNimbusWatchAd{0});
  RunSeconds(0.6f);
  EXPECT_LT(P::UGCrateTimePassed, 1800);
  Deliver(CEventPlayer_FinishedNimbusWatchAd{2});
  RunSeconds(0.6f);
  EXPECT_GT(P::UGCrateTimePassed, 1800);
  EXPECT_EQ(P::m_UGCrateWatchAdAmount, 1);
}

TEST(CrateRack, TheHintShowsOnlyNewPlayersAnEmptyRack) {
  OpenMenu("starter");
  EXPECT_TRUE(Shows("emptyHint"));
  P::m_CrateIndexList = {0, 1, 0, 0};
  Deliver(CEventPlayer_OnAddCrateBox{});
  EXPECT_FALSE(Shows("emptyHint"));
  P::m_CrateIndexList = {0, 0, 0, 0};
  // The rack is empty again, but the player is now one rank above the limit, so the hint stays
  // hidden.
  P::m_PlayerRank = TitleSwitches::m_NewbieIndicatorLevelMax + 1;
  Deliver(CEventPlayer_OpenCrateBox{});
  EXPECT_FALSE(Shows("emptyHint"));
}

}  // namespace
}  // namespace clank::test
