/*
 * Runs Purchaser against SimulatedStore and follows a purchase through its life: the sheet opens,
 * the player answers, the grant reaches CPlayerData, a save records it, and only then does the
 * store let the transaction go. A transaction still open is delivered again at the next launch,
 * and m_HeldTransactions stops one that was already saved from being granted twice. Tests that
 * need leftovers from an earlier run write store.json before the launch. Grants and saves happen
 * over later frames, so the checks run frames or wait with RunUntil.
 */
#include <gmock/gmock.h>

#include "core/app/GameInstance.h"
#include "core/events/ShopEvents.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "core/records/ProfileRecords.h"
#include "core/save/CSaveLoad.h"
#include "economy/store/Purchaser.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Label.h"
#include "platform/settings/Settings.h"
#include "platform/store/SimulatedStore.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

using testing::HasSubstr;

SimulatedStore& Sim() {
  return dynamic_cast<SimulatedStore&>(Store::Current());
}

/// Starts the game and its store, and lets the store deliver.
void StartStore() {
  // Delivery starts last, once the store is initialised, so purchases left open from before reach
  // a Purchaser that is ready for them. A failed ASSERT leaves only this helper, and the calling
  // test carries on.
  StartHost();
  Launch();
  Purchaser::Instance();
  ASSERT_TRUE(RunUntil(Purchaser::IsInitialized, 2));
  Store::Current().StartDelivery();
}

/// Buys the product on the sheet, answering it as the player does, and lets the answer arrive.
void BuyAnswering(EStoreProduct product, void (SimulatedStore::*answer)()) {
  Purchaser::Instance()->BuyProductID(Purchaser::EntryOf(product).id);
  RunFrames(1);
  ASSERT_TRUE(Sim().IsSheetOpen());
  (Sim().*answer)();
  RunFrames(3);
  // A declined or held payment leaves a notice on the sheet, which is dismissed here so that the
  // next call starts with no sheet open.
  if (Sim().IsSheetOpen()) Sim().OnSheetNoted();
}

// Reads one number from the underscore-separated tally, skipping as many underscores as the value
// of the type. For 0_2_5 and type 2 the search lands on 5; stoi stops at a following underscore.
// The tally must not be empty, as stoi throws when there is no number.
int Tally(EIAPDataType type) {
  const std::string& tally = CPlayerData::m_CurrentGoldGemIAP;
  std::size_t from = 0;
  for (int field = 0; field < static_cast<int>(type); ++field) from = tally.find('_', from) + 1;
  return std::stoi(tally.substr(from));
}

TEST(Purchaser, EachGemProductGrantsItsGemsAndItsTallyOnce) {
  StartStore();
  const std::tuple<EStoreProduct, int, EIAPDataType> cases[] = {
      {EStoreProduct::GemSet0, 100, EIAPDataType::IAPGem7},
      {EStoreProduct::GemSet1, 200, EIAPDataType::IAPGem1},
      {EStoreProduct::GemSet2, 500, EIAPDataType::IAPGem2},
      {EStoreProduct::GemSet3, 1300, EIAPDataType::IAPGem3},
      {EStoreProduct::GemSet4, 3000, EIAPDataType::IAPGem4},
      {EStoreProduct::GemSet5, 10000, EIAPDataType::IAPGem5},
      {EStoreProduct::GemSet6, 25000, EIAPDataType::IAPGem6},
      {EStoreProduct::GemDiscount, 700, EIAPDataType::IAPGem2},
      {EStoreProduct::GemDiscountLegendBundle, 500, EIAPDataType::IAPGem2},
      {EStoreProduct::MassiveGemDiscountLegendBundle, 10000, EIAPDataType::IAPGem5},
  };
  for (const auto& [product, gems, tally] : cases) {
    SCOPED_TRACE(Purchaser::EntryOf(product).id);
    const int gemsBefore = CPlayerData::m_GemAmount;
    // The tally can be an empty string before the first purchase, and Tally cannot read that, so
    // it stands for 0.
    const int tallyBefore = CPlayerData::m_CurrentGoldGemIAP.empty() ? 0 : Tally(tally);
    const int purchasesBefore = CPlayerData::m_TotalIAPPurchaseCount;
    BuyAnswering(product, &SimulatedStore::OnSheetBuy);
    RunFrames(10);
    EXPECT_EQ(CPlayerData::m_GemAmount - gemsBefore, gems);
    EXPECT_EQ(Tally(tally) - tallyBefore, 1);
    EXPECT_EQ(CPlayerData::m_TotalIAPPurchaseCount - purchasesBefore, 1);
  }
}

TEST(Purchaser, ACancelledDeclinedOrHeldPurchaseGrantsNothing) {
  StartStore();
  const std::vector<CEventPlayer_PurchasedIAPSuccess>& successes = Heard<CEventPlayer_PurchasedIAPSuccess>();
  for (const auto answer :
       {&SimulatedStore::OnSheetCancel, &SimulatedStore::OnSheetDecline, &SimulatedStore::OnSheetDefer}) {
    BuyAnswering(EStoreProduct::InstantCrate, answer);
  }
  RunFrames(10);
  EXPECT_FALSE(CPlayerData::m_InstantCratePurchased);
  EXPECT_EQ(CPlayerData::m_TotalIAPPurchaseCount, 0);
  // The three attempts are counted although none was paid; the purchase count stays at 0.
  EXPECT_EQ(CPlayerData::m_TotalIAPInitCount, 3);
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(Sim().OpenTransactions().empty());
  EXPECT_TRUE(Sim().Owned().empty());
}

TEST(Purchaser, ADeclinedOrHeldPaymentIsToldOnTheSheetUntilThePlayerTakesNote) {
  StartStore();
  const std::pair<void (SimulatedStore::*)(), const char*> answers[] = {
      {&SimulatedStore::OnSheetDecline, "Payment declined"},
      {&SimulatedStore::OnSheetDefer, "Waiting for approval"},
  };
  for (const auto& [answer, title] : answers) {
    // Answers the sheet directly, as BuyAnswering would dismiss the very notice that is checked
    // here.
    Purchaser::Instance()->BuyProductID(Purchaser::EntryOf(EStoreProduct::GemSet0).id);
    RunFrames(1);
    (Sim().*answer)();
    RunFrames(3);
    ASSERT_TRUE(Sim().IsSheetOpen()) << title;
    EXPECT_EQ(Scene::Persistent().Find<Label>("outcomeTitle")->Text(), title);
    EXPECT_FALSE(Scene::Persistent().Find("choice")->IsActiveInHierarchy());
    Sim().OnSheetNoted();
    RunFrames(1);
    EXPECT_FALSE(Sim().IsSheetOpen()) << title;
  }
}

TEST(Purchaser, APurchaseStaysOpenUntilTheProfileHoldingItIsSaved) {
  StartStore();
  Purchaser::BuyWarhulk(0);
  RunFrames(1);
  Sim().OnSheetBuy();
  ASSERT_TRUE(RunUntil([] { return CPlayerData::m_Warhulk1Purchased; }, 1));
  // The game could be cut off here: the store keeps the purchase for the next launch.
  EXPECT_EQ(Sim().OpenTransactions().size(), 1U);
  ASSERT_TRUE(RunUntil([] { return Sim().OpenTransactions().empty(); }, 10)) << "a save should have followed";

  const std::optional<std::string> state = DataDirectory::Read("store.json");
  ASSERT_TRUE(state);
  EXPECT_THAT(*state, testing::HasSubstr("warhulk1"));
  Purchaser::Instance()->BuyProductID(Purchaser::EntryOf(EStoreProduct::Warhulk1).id);
  RunFrames(2);
  EXPECT_FALSE(Sim().IsSheetOpen()) << "a robot is bought only once";
}

/// How many parts of the main league the inventory file holds.
std::size_t PartsInInventoryFile() {
  // An inventory that cannot be loaded counts as 0 parts. Otherwise the saved texts are parsed
  // with the game's own reader, skipping absent lists and those of other modes, so the sum can be
  // compared with LiveParts, which walks the same table in memory.
  if (!CSaveLoad::LoadInventory()) return 0;
  std::size_t count = 0;
  for (const SavedPartList& list : kSavedPartLists) {
    const CInventorySaveData::Text& text = *CSaveLoad::m_InventorySavedData.*list.text;
    if (list.gameMode != EGameMode::BASE || !text) continue;
    PartList parts;
    ProfileRecords::ReadPartList(*text, parts);
    count += parts.size();
  }
  return count;
}

std::size_t LiveParts() {
  std::size_t count = 0;
  for (const SavedPartList& list : kSavedPartLists) {
    if (list.gameMode == EGameMode::BASE) count += (InventoryBase::GetInventoryList(list.gameMode).*list.parts).size();
  }
  return count;
}

TEST(Purchaser, ABundleClosedByTheBackupSaveAloneHasItsCratesPartsOnFile) {
  StartStore();
  // The quit prompt saves the main file, which then holds back the next main save for a while.
  CGameManager::OpenCloseGameScreen();
  CGameManager::ExitCloseGameScreen();
  const std::size_t partsBefore = LiveParts();
  BuyAnswering(EStoreProduct::GemDiscountLegendBundle, &SimulatedStore::OnSheetBuy);
  RunFrames(10);
  ASSERT_GT(LiveParts(), partsBefore) << "the bundle's Legendary crate";
  // The crate's parts are live, but the main save is held back, so the transaction has to be open
  // still; without this the pause below would prove nothing.
  ASSERT_EQ(Sim().OpenTransactions().size(), 1U);

  Application::SetPaused(true);  // The backup save alone, and then the game may be cut off.
  EXPECT_TRUE(Sim().OpenTransactions().empty());
  // The store has now let the purchase go and will not deliver it again, so parts missing from the
  // file would be lost if the game stopped here.
  EXPECT_EQ(PartsInInventoryFile(), LiveParts());
  Application::SetPaused(false);
}

TEST(Purchaser, AnOpenPurchaseIsGrantedAtTheNextLaunch) {
  // Leaves an open transaction as an earlier run would have. It is written before the launch so
  // that the store finds it when it starts.
  DataDirectory::Write("store.json", R"({"owned": [], "next": 8, "open": [
      {"transaction": "sim-7", "product": "com.clankfray.consumable.gem3", "restored": false}]})");
  StartStore();
  const int gems = CPlayerData::m_GemAmount;
  RunFrames(5);
  EXPECT_EQ(CPlayerData::m_GemAmount - gems, 1300);
  EXPECT_TRUE(RunUntil([] { return Sim().OpenTransactions().empty(); }, 10));
}

TEST(Purchaser, APurchaseIsConfirmedOnlyOnceASaveHoldsItsTransaction) {
  StartStore();
  const int gems = CPlayerData::m_GemAmount;
  Purchaser::Instance()->BuyProductID(Purchaser::EntryOf(EStoreProduct::GemSet3).id);
  RunFrames(1);
  Sim().OnSheetBuy();
  ASSERT_EQ(Sim().OpenTransactions().size(), 1U);
  const std::string id = Sim().OpenTransactions()[0].transactionId;
  // Granted, and open until the profile holds it.
  RunFrames(1);
  EXPECT_EQ(Sim().OpenTransactions().size(), 1U);
  ASSERT_TRUE(RunUntil([] { return Sim().OpenTransactions().empty(); }, 10));
  EXPECT_EQ(CPlayerData::m_GemAmount - gems, 1300);
  // The ID and the gems must be in the same file. With the ID saved alone the gems would be lost,
  // as the purchase is then confirmed without a grant; with the gems saved alone the next launch
  // would grant them again.
  const std::string saved = DataDirectory::Read(CSaveLoad::m_FileName).value_or("");
  EXPECT_THAT(saved, HasSubstr(fmt::format(R"("m_HeldTransactions":["{}"])", id)));
  EXPECT_THAT(saved, HasSubstr(fmt::format(R"("m_Gem":{})", CPlayerData::m_GemAmount)));
}

TEST(Purchaser, APurchaseThatTheProfileHoldsIsConfirmedWithoutAGrant) {
  // The game went away after the save that held it, before the store heard.
  DataDirectory::Write("store.json", R"({"owned": [], "next": 8, "open": [
      {"transaction": "sim-7", "product": "com.clankfray.consumable.gem3", "restored": false}]})");
  StartHost();
  Launch();
  Purchaser::Instance();
  ASSERT_TRUE(RunUntil(Purchaser::IsInitialized, 2));
  // StartStore would begin delivery at once, so its steps are spelled out here and the ID is put
  // in the profile between initialisation and delivery. The purchase is then confirmed, and
  // neither the gems nor the count moves.
  CPlayerData::m_HeldTransactions = {"sim-7"};
  const int gems = CPlayerData::m_GemAmount;
  Store::Current().StartDelivery();
  EXPECT_TRUE(RunUntil([] { return Sim().OpenTransactions().empty(); }, 10));
  RunFrames(5);
  EXPECT_EQ(CPlayerData::m_GemAmount, gems);
  EXPECT_EQ(CPlayerData::m_TotalIAPPurchaseCount, 0);
}

TEST(Purchaser, TheProfileKeepsOnlyTheLastTransactions) {
  StartStore();
  for (int purchase = 0; purchase < static_cast<int>(CPlayerData::kHeldTransactionCount) + 3; ++purchase) {
    // Grants are queued and take effect over the next frames. With three more IDs than the list
    // holds, t0, t1 and t2 fall out oldest first and t3 is left at the front.
    CPlayerData::QueueGrantHeld(EHeldGrant::Transaction, fmt::format("t{}", purchase), 0);
  }
  RunFrames(2);
  ASSERT_EQ(CPlayerData::m_HeldTransactions.size(), CPlayerData::kHeldTransactionCount);
  EXPECT_EQ(CPlayerData::m_HeldTransactions.front(), "t3");
}

TEST(Purchaser, OpenPurchasesWaitUntilTheGameCanTakeThem) {
  DataDirectory::Write("store.json", R"({"owned": [], "next": 8, "open": [
      {"transaction": "sim-7", "product": "com.clankfray.consumable.gem3", "restored": false}]})");
  // Neither StartHost nor StartDelivery is called here, so the store may start but has to keep the
  // purchase to itself.
  Launch();
  Purchaser::Instance();
  const int gems = CPlayerData::m_GemAmount;
  RunSeconds(2);
  EXPECT_EQ(CPlayerData::m_GemAmount, gems);
  EXPECT_EQ(Sim().OpenTransactions().size(), 1U);
}

TEST(Purchaser, ALicensedRobotBoughtAfterTheShopClosedStillBringsItsReward) {
  StartStore();
  const std::vector<CEventPlayer_PurchasedWarhulk>& rewards = Heard<CEventPlayer_PurchasedWarhulk>();
  GameInstance::m_IsPurchasingWarhulk = false;
  BuyAnswering(EStoreProduct::Warhulk2, &SimulatedStore::OnSheetBuy);
  ASSERT_EQ(rewards.size(), 1U);
  // The index counts from 0, so Warhulk2 is reported as 1.
  EXPECT_EQ(rewards[0].m_Index, 1);
  EXPECT_TRUE(CPlayerData::m_Warhulk2Purchased);
}

TEST(Purchaser, ARestoreGivesBackOnlyWhatIsOwnedForGood) {
  // Of the platforms tried in the next test only iOS and macOS can restore, so one of them is
  // chosen before the store starts.
  Settings::Set("platform", "iOS");
  StartStore();
  CPlayerData::m_InstantCrateFreeActivated = true;
  BuyAnswering(EStoreProduct::InstantCrateLegendBundle, &SimulatedStore::OnSheetBuy);
  BuyAnswering(EStoreProduct::GemSet1, &SimulatedStore::OnSheetBuy);
  RunFrames(10);
  EXPECT_TRUE(CPlayerData::m_InstantCratePurchased);
  EXPECT_FALSE(CPlayerData::m_InstantCrateFreeActivated) << "buying ends the trial";

  // As on a new device: the profile has lost both.
  CPlayerData::m_InstantCratePurchased = false;
  const int gems = CPlayerData::m_GemAmount;
  const int purchases = CPlayerData::m_TotalIAPPurchaseCount;
  const int tally = Tally(EIAPDataType::InstantCrate);
  // Listening starts after the two purchases, so their own events are not in the list and anything
  // heard would come from the restore.
  const std::vector<CEventPlayer_PurchasedIAPSuccess>& successes = Heard<CEventPlayer_PurchasedIAPSuccess>();
  Purchaser::RestorePurchases();
  RunFrames(10);
  EXPECT_TRUE(CPlayerData::m_InstantCratePurchased);
  EXPECT_EQ(CPlayerData::m_GemAmount, gems) << "neither the gems nor the bundle's crate come again";
  EXPECT_EQ(CPlayerData::m_TotalIAPPurchaseCount, purchases);
  EXPECT_EQ(Tally(EIAPDataType::InstantCrate), tally);
  EXPECT_TRUE(successes.empty());
}

TEST(Purchaser, RestoreIsOnlyOfferedWhereTheStoreCanDoIt) {
  const std::pair<const char*, bool> cases[] = {{"Android", false}, {"Editor", false}, {"iOS", true}, {"macOS", true}};
  for (const auto& [platform, canRestore] : cases) {
    Settings::Set("platform", platform);
    EXPECT_EQ(Purchaser::CanRestorePurchases(), canRestore) << platform;
  }
}

TEST(Purchaser, NothingIsCountedBeforeTheStoreIsReadyOrWhenItFailsToStart) {
  Settings::Set(SimulatedStore::kFailSetting, "yes");
  Launch();
  Purchaser::BuyGemSet(3);
  Purchaser::BuyWarhulk(3);
  RunSeconds(2);
  EXPECT_FALSE(Purchaser::IsInitialized());
  EXPECT_FALSE(Sim().IsSheetOpen());
  // An attempt is counted only with a store that is ready: the two calls above leave the count at
  // 0, whereas the unsold robot in the next test, asked for in a working store, adds 1 without a
  // sheet.
  EXPECT_EQ(CPlayerData::m_TotalIAPInitCount, 0);
  EXPECT_TRUE(Purchaser::m_GoogleGemSet3Price.empty());
}

TEST(Purchaser, PricesComeFromTheStoreExceptThoseItCannotShow) {
  StartStore();
  EXPECT_EQ(Purchaser::m_GoogleGemSet0Price, "$0.99");
  EXPECT_TRUE(Purchaser::m_GoogleWarhulk3Price.empty());
  // Each offer is cheaper than what it stands beside.
  const auto dollars = [](const std::string& price) { return std::stod(price.substr(1)); };
  EXPECT_LT(dollars(Purchaser::m_GoogleInstantCrateHalfDiscountPrice), dollars(Purchaser::m_GoogleInstantCratePrice));
  EXPECT_LT(dollars(Purchaser::m_GoogleGemDiscountPrice), dollars(Purchaser::m_GoogleGemSet2Price));
  EXPECT_LT(dollars(Purchaser::m_GoogleGemDiscountLegendBundlePrice), dollars(Purchaser::m_GoogleGemSet2Price));
  EXPECT_LT(dollars(Purchaser::m_GoogleInstantCrateLegendBundlePrice), dollars(Purchaser::m_GoogleInstantCratePrice));
  EXPECT_LT(dollars(Purchaser::m_GoogleMassiveGemDiscountLegendBundlePrice), dollars(Purchaser::m_GoogleGemSet5Price));

  Purchaser::BuyWarhulk(2);
  RunFrames(2);
  EXPECT_FALSE(Sim().IsSheetOpen()) << "the third robot is not for sale";
  EXPECT_EQ(CPlayerData::m_TotalIAPInitCount, 1);
}

}  // namespace
}  // namespace clank::test
