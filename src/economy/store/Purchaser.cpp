/*
 * Sells the store's products and turns each delivered purchase into what it pays, closing it at
 * the store only once a save holds the grant. The Buy methods map a button or offer to a catalogue
 * entry and pass its id to BuyProductID, which asks the store to start the purchase. The store
 * answers later through ProcessPurchase, which calls Grant or Restore, queues a record of the
 * transaction and keeps it in m_AwaitingSave. Update asks for saves while a recorded grant waits,
 * and OnProfileSaved confirms the purchases that the profile holds. Initialization must succeed
 * before anything can be bought, and delivery starts only after the game data has loaded.
 */
#include "economy/store/Purchaser.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/account/Account.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/Session.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/events/CrateEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/events/ShopEvents.h"
#include "core/framework/CEventManager.h"
#include "core/save/CSaveLoad.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/storage/Content.h"
#include "platform/settings/Settings.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {
namespace {

using enum EStoreProduct;
using Spend = EAnalyticLogSpendingEvent;

constexpr auto kNon = EProductType::NonConsumable;
constexpr auto kCon = EProductType::Consumable;

constexpr std::string_view kProductTable = "tables/StoreProducts.json";

// The bundles' Legendary crate pays these on top of its parts.
constexpr int kBundleCrateCoins = 10000;
constexpr int kBundleCrateGems = 15;

// EntryOf indexes this table by the enumerator's value, so the rows must stand in the order of
// EStoreProduct; a row out of place would sell and pay the wrong product. The price member points
// to the static string that OnInitialized fills. The last member is the purchase tally: the
// discounted offers share the tally of the plain product, as GemDiscount does with GemSet2 under
// IAPGem2. It may be empty only for the Warhulks, because Grant dereferences it for gem products
// without a test.
const std::array<StoreCatalogueEntry, kStoreProductCount> kCatalogue{{
    {InstantCrate, "com.clankfray.nonconsumable.instantcrate", kNon, &Purchaser::m_GoogleInstantCratePrice,
     EIAPDataType::InstantCrate},
    {RemoveAds, "com.clankfray.nonconsumable.removeads", kNon, &Purchaser::m_GoogleRemoveAdsPrice,
     EIAPDataType::RemoveAds},
    {Warhulk1, "com.clankfray.nonconsumable.warhulk1", kNon, &Purchaser::m_GoogleWarhulk1Price, std::nullopt},
    {Warhulk2, "com.clankfray.nonconsumable.warhulk2", kNon, &Purchaser::m_GoogleWarhulk2Price, std::nullopt},
    {Warhulk3, "com.clankfray.nonconsumable.warhulk3", kNon, &Purchaser::m_GoogleWarhulk3Price, std::nullopt},
    {GemSet0, "com.clankfray.consumable.gem0", kCon, &Purchaser::m_GoogleGemSet0Price, EIAPDataType::IAPGem7},
    {GemSet1, "com.clankfray.consumable.gem1", kCon, &Purchaser::m_GoogleGemSet1Price, EIAPDataType::IAPGem1},
    {GemSet2, "com.clankfray.consumable.gem2", kCon, &Purchaser::m_GoogleGemSet2Price, EIAPDataType::IAPGem2},
    {GemSet3, "com.clankfray.consumable.gem3", kCon, &Purchaser::m_GoogleGemSet3Price, EIAPDataType::IAPGem3},
    {GemSet4, "com.clankfray.consumable.gem4", kCon, &Purchaser::m_GoogleGemSet4Price, EIAPDataType::IAPGem4},
    {GemSet5, "com.clankfray.consumable.gem5", kCon, &Purchaser::m_GoogleGemSet5Price, EIAPDataType::IAPGem5},
    {GemSet6, "com.clankfray.consumable.gem6", kCon, &Purchaser::m_GoogleGemSet6Price, EIAPDataType::IAPGem6},
    {InstantCrateHalfDiscount, "com.clankfray.nonconsumable.instantcratehalfdiscount", kNon,
     &Purchaser::m_GoogleInstantCrateHalfDiscountPrice, EIAPDataType::InstantCrate},
    {GemDiscount, "com.clankfray.consumable.gemdiscount", kCon, &Purchaser::m_GoogleGemDiscountPrice,
     EIAPDataType::IAPGem2},
    {InstantCrateLegendBundle, "com.clankfray.nonconsumable.instantcratelegendbundle", kNon,
     &Purchaser::m_GoogleInstantCrateLegendBundlePrice, EIAPDataType::InstantCrate},
    {GemDiscountLegendBundle, "com.clankfray.consumable.gemdiscountlegendbundle", kCon,
     &Purchaser::m_GoogleGemDiscountLegendBundlePrice, EIAPDataType::IAPGem2},
    {MassiveGemDiscountLegendBundle, "com.clankfray.consumable.massivegemdiscountlegendbundle", kCon,
     &Purchaser::m_GoogleMassiveGemDiscountLegendBundlePrice, EIAPDataType::IAPGem5},
}};

// Debug text only: ProcessPurchase prints the line whose product matches, and a product without a
// line here is still granted.
constexpr std::pair<EStoreProduct, std::string_view> kTraces[] = {
    {InstantCrate, "Purchase instant crate"},
    {RemoveAds, "Purchase infinite energy"},
    {Warhulk1, "Purchase Warhulk 1"},
    {Warhulk2, "Purchase Warhulk 2"},
    {Warhulk3, "Purchase Warhulk 3"},
    {GemSet0, "Purchase Gem Set 0"},
    {GemSet1, "Purchase Gem Set 1"},
    {GemSet2, "Purchase Gem Set 2"},
    {GemSet3, "Purchase Gem Set 3"},
    {GemSet4, "Purchase Gem Set 4"},
    {GemSet5, "Purchase Gem Set 5"},
    {GemSet6, "Purchase Gem Set 6"},
    {InstantCrateHalfDiscount, "Purchase instant crate half discount"},
    {GemDiscount, "Purchase gem 2 at discount"},
    {InstantCrateLegendBundle, "Purchase instant crate half discount and get legend crate"},
    {GemDiscountLegendBundle, "Purchase gem 2 at discount and get legend crate"},
    {MassiveGemDiscountLegendBundle, "Purchase massive gem at discount and get legend crate"},
};

// An offer's purchase ends the running special offer in Grant. Each product of HasLegendCrate is
// listed here as well, while InstantCrateHalfDiscount and GemDiscount are offers that bring no
// crate.
bool IsOffer(EStoreProduct product) {
  return product == InstantCrateHalfDiscount || product == GemDiscount || product == InstantCrateLegendBundle ||
         product == GemDiscountLegendBundle || product == MassiveGemDiscountLegendBundle;
}

bool HasLegendCrate(EStoreProduct product) {
  return product == InstantCrateLegendBundle || product == GemDiscountLegendBundle ||
         product == MassiveGemDiscountLegendBundle;
}

// These three products all set the same ownership flag, so they differ only in price and in what
// comes along with them.
bool GivesInstantCrate(EStoreProduct product) {
  return product == InstantCrate || product == InstantCrateHalfDiscount || product == InstantCrateLegendBundle;
}

// Returns a reference, so that callers can read and set the flag in one step. Whatever is not
// Warhulk1 or Warhulk2 falls through to the third flag, so callers must first make sure that the
// product is a Warhulk.
bool& WarhulkFlag(EStoreProduct product) {
  if (product == Warhulk1) return CPlayerData::m_Warhulk1Purchased;
  if (product == Warhulk2) return CPlayerData::m_Warhulk2Purchased;
  return CPlayerData::m_Warhulk3Purchased;
}

// The spending event is logged before the purchaser is looked up, so it records the press of the
// button and not a completed purchase. An empty spending logs nothing, and without a purchaser
// instance nothing is bought.
void Buy(EStoreProduct product, std::optional<Spend> spending) {
  if (spending) NimbusAnalytic::LogSpendingEvent(*spending);
  if (const Ref<Purchaser> purchaser = Purchaser::Instance()) {
    purchaser->BuyProductID(Purchaser::EntryOf(product).id);
  }
}

void TagPlayer(const char* tag) {
  PlayFabFriendGroup::AddPlayerTagServerCall(Session::m_PlayerPlayFabID, tag);
}

// The flag drops at once, while listeners hear of it only when the queued event is delivered. The
// id is copied into the event because the event outlives this call.
void EndRunningOffer(std::string_view productId) {
  CPlayerData::m_IsEnableSpecialOffer = false;
  CEventManager::QueueEvent(CEventPlayer_PurchasedSpecialOfferIAPSuccess{std::string(productId)});
}

void RollBundleCrate() {
  CrateBox::GetCrateContent(ECrateType::Legendary, kBundleCrateCoins, kBundleCrateGems, 1);
}

}  // namespace

const std::array<StoreCatalogueEntry, kStoreProductCount>& Purchaser::Catalogue() {
  return kCatalogue;
}

// Matches the whole id and returns null for one that the catalogue does not know. The pointer goes
// into a constant table with static lifetime, so callers may keep it.
const StoreCatalogueEntry* Purchaser::FindEntry(std::string_view productId) {
  const auto found = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                  [&](const StoreCatalogueEntry& e) { return e.id == productId; });
  return found == kCatalogue.end() ? nullptr : &*found;
}

// The lookup is by position, not by search; at() throws for a value beyond the table instead of
// reading past it.
const StoreCatalogueEntry& Purchaser::EntryOf(EStoreProduct product) {
  return kCatalogue.at(static_cast<std::size_t>(product));
}

// The table is loaded on the first call and kept for the rest of the run. A product without a
// "gems" value yields the fallback 0.
int Purchaser::GemsOf(EStoreProduct product) {
  static const ContentValue table = Content::Load(kProductTable);
  return table[EntryOf(product).id].Get("gems", 0);
}

// Only the instance that is kept goes on to listen; a second one returns before it registers
// anything, otherwise each save would be handled twice.
void Purchaser::Awake() {
  if (!KeepFirstInstance()) return;
  ListenWhileEnabled(&Purchaser::CPlayer_OnGameDataFinishLoaded);
  // Not through Instance, which answers nothing during the quit save, and that save may be the one that holds a grant.
  CSaveLoad::m_OnProfileWritten.push_back([self = Ref<Purchaser>(this)] {
    // The callback sits in a static list that is not cleared here, so it tests its reference
    // before use in case this object has gone.
    if (self) self->OnProfileSaved();
  });
}

void Purchaser::Start() {
  if (!IsInitialized()) InitializePurchasing();
}

// Initialize gave the store a reference to this object, so the tie has to be cut before the object
// goes away.
void Purchaser::OnDestroy() {
  Store::Current().Detach();
}

// Does nothing when the store is ready, while an attempt is under way, or once an attempt has
// failed: m_HasFailedToInitialize is not reset here, so a failure lasts for the life of this
// object.
void Purchaser::InitializePurchasing() {
  if (IsInitialized() || m_IsInitializing || m_HasFailedToInitialize) return;
  std::vector<ProductDefinition> products;
  for (const StoreCatalogueEntry& entry : kCatalogue) products.push_back({std::string(entry.id), entry.type});
  // Set before the call, so that a result reported from within Initialize clears the flag and is
  // not overwritten afterwards.
  m_IsInitializing = true;
  Store::Current().Initialize(products, *this);
}

bool Purchaser::IsInitialized() {
  return Store::Current().IsInitialized();
}

void Purchaser::Update() {
  Store::Current().Update();
  // A grant waits for the save that keeps it; until one is written the purchase stays open at the store.
  const bool isGrantInProfile = std::any_of(m_AwaitingSave.begin(), m_AwaitingSave.end(),
                                            [](const AwaitingSave& a) { return CPlayerData::IsGrantHeld(a.ticket); });
  // A ticket counts as held once its queued record has reached the profile. The entry leaves
  // m_AwaitingSave only in OnProfileSaved, so the request repeats on each update until a save goes
  // through; a failed save therefore needs no retry logic of its own.
  if (isGrantInProfile) {
    if (const Ref<CGameManager> manager = CGameManager::Instance()) manager->SaveGameData();
  }
}

// A load that finishes in a level other than Start opens no delivery; purchases the store still
// has open then wait for a later load.
void Purchaser::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  // Grants need the profile, and their screens the main menu.
  if (Scene::LevelName() == EnumName(ELevelName::Start)) Store::Current().StartDelivery();
}

void Purchaser::OnInitialized() {
  m_IsInitializing = false;
  NimbusAnalytic::DebugLog("OnInitialized: PASS");
  for (const Product& product : Store::Current().Products()) {
    // A price text of "0" is taken as no price, and the string keeps whatever it held before.
    if (product.priceText == "0") continue;
    if (const StoreCatalogueEntry* entry = FindEntry(product.id)) *entry->price = product.priceText;
  }
}

void Purchaser::OnInitializeFailed(EInitializationFailureReason reason) {
  m_IsInitializing = false;
  m_HasFailedToInitialize = true;
  NimbusAnalytic::DebugLog(fmt::format("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason)));
}

// Starts a purchase and returns without its result; success arrives later in ProcessPurchase and
// failure in OnPurchaseFailed.
void Purchaser::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) {
    NimbusAnalytic::DebugLog("BuyProductID FAIL. Not initialized.");
    return;
  }
  // Counted before the product is looked up, so an attempt on an unknown or unavailable product
  // counts too, while one made before initialization does not.
  ++CPlayerData::m_TotalIAPInitCount;
  NimbusAnalytic::ViewIAPItem();
  const Product* product = Store::Current().FindProduct(std::string(productId));
  if (!product || !product->availableToPurchase) {
    NimbusAnalytic::DebugLog(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  NimbusAnalytic::DebugLog(fmt::format("Purchasing product asychronously: '{}'", productId));
  Store::Current().InitiatePurchase(product->id);
}

// The return value tells the store whether the purchase is finished. Complete closes it; Pending
// keeps it open, so that if the game stops before the grant is saved the purchase is not lost.
EProcessingResult Purchaser::ProcessPurchase(const Transaction& transaction) {
  const StoreCatalogueEntry* entry = FindEntry(transaction.productId);
  if (!entry) {
    NimbusAnalytic::DebugLog(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", transaction.productId));
    // An unknown product can never be granted here, so it is closed rather than left open for
    // good.
    return EProcessingResult::Complete;
  }
  NimbusAnalytic::DebugLog(fmt::format("ProcessPurchase: PASS. Product: '{}'", transaction.productId));
  for (const auto& [product, trace] : kTraces) {
    if (product == entry->product) NimbusAnalytic::DebugPrint(trace);
  }
  // The waiting list is asked before the profile. A purchase delivered again while its save is
  // outstanding must neither be granted twice nor be closed early, so it stays Pending.
  const auto awaiting = std::find_if(m_AwaitingSave.begin(), m_AwaitingSave.end(), [&](const AwaitingSave& a) {
    return a.transactionId == transaction.transactionId;
  });
  if (awaiting != m_AwaitingSave.end()) return EProcessingResult::Pending;
  // The game went away after a save that held the grant, before the store heard of it.
  if (CPlayerData::IsTransactionHeld(transaction.transactionId)) {
    Log::Info("The profile holds purchase {} already", transaction.transactionId);
    return EProcessingResult::Complete;
  }
  transaction.restored ? Restore(*entry) : Grant(*entry);
  // Behind the grant's own events, so that a save holds both or neither.
  const std::uint64_t ticket = CPlayerData::QueueGrantHeld(EHeldGrant::Transaction, transaction.transactionId, 0);
  // The ticket ties the transaction to its queued record. For example, a gem pack queues its gems
  // and then its record; once the record is in the profile, Update asks for a save, and
  // OnProfileSaved confirms this transaction id and drops the entry.
  m_AwaitingSave.push_back({transaction.transactionId, ticket});
  return EProcessingResult::Pending;
}

// Pays a new purchase by one of four branches: instant crate, ads, Warhulk, and gems for
// everything left over. Flags change at once, whereas gems and screens go through the event queue.
// A product added to the catalogue without a branch of its own would be treated as a gem pack and
// would need a tally.
void Purchaser::Grant(const StoreCatalogueEntry& entry) {
  const EStoreProduct product = entry.product;
  const std::string id(entry.id);
  if (GivesInstantCrate(product)) {
    CPlayerData::m_InstantCratePurchased = true;
    CPlayerData::m_InstantCrateFreeActivated = false;
    TagPlayer("InstantCratePurchased");
    CPlayerData::UpdateIAPData(EIAPDataType::InstantCrate, 1, false, false);
    if (product == InstantCrateLegendBundle) RollBundleCrate();
    // Runs only for the two discounted products; the full-price instant crate leaves a running
    // offer alone.
    if (IsOffer(product)) EndRunningOffer(id);
    CEventManager::QueueEvent(CEventPlayer_ActivateFreeInstantCrate{});
    Account::AddPlayerIAPBoughtCount();
    GameInstance::SetDataDirty(DataDirty::m_InstantCratePurchased);
  } else if (product == RemoveAds) {
    CPlayerData::m_RemoveAdsSubscribed = true;
    CPlayerData::m_InstantCrateFreeActivated = false;
    TagPlayer("RemoveAds");
    CPlayerData::UpdateIAPData(EIAPDataType::RemoveAds, 1, false, false);
    Account::AddPlayerIAPBoughtCount();
    GameInstance::SetDataDirty(DataDirty::m_RemoveAdsSubscribed);
  } else if (product == Warhulk1 || product == Warhulk2 || product == Warhulk3) {
    // The reward crate goes with every first purchase, also one that completes after the shop has closed.
    const bool isFirst = !std::exchange(WarhulkFlag(product), true);
    Account::AddPlayerIAPBoughtCount();
    GameInstance::EvaluatePartsToBeUnlocked();
    if (isFirst) {
      // The distance from Warhulk1 gives a zero-based index, so Warhulk3 becomes 2. This needs the
      // three enumerators to be consecutive, and it matches the index that BuyWarhulk takes.
      const int index = static_cast<int>(product) - static_cast<int>(Warhulk1);
      CEventManager::QueueEvent(CEventPlayer_PurchasedWarhulk{index});
    }
    GameInstance::m_IsPurchasingWarhulk = false;
  } else {
    // The amount comes from the product table, not from the tally: GemDiscount is paid by its own
    // row although it is counted under IAPGem2. A bundle also rolls its crate, which brings 10000
    // coins and 15 gems on top of this amount.
    const int gems = GemsOf(product);
    GameInstance::m_StopCoinGemTextLerp = true;
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen{gems, false});
    CEventManager::QueueEvent(CEventPlayer_AddGem{gems});
    CPlayerData::UpdateIAPData(*entry.tally, 1, false, false);
    if (HasLegendCrate(product)) RollBundleCrate();
    if (IsOffer(product)) EndRunningOffer(id);
    Account::AddPlayerIAPBoughtCount();
  }
  // Reached by every branch, so each granted purchase adds one here, a repeated Warhulk included;
  // restored ones do not pass through.
  ++CPlayerData::m_TotalIAPPurchaseCount;
  CEventManager::QueueEvent(CEventPlayer_PurchasedIAPSuccess{id});
}

void Purchaser::Restore(const StoreCatalogueEntry& entry) {
  // A restore gives back what is owned for good, and nothing that is used up: no crate, no tally, no count.
  const EStoreProduct product = entry.product;
  if (GivesInstantCrate(product)) {
    // The exchange returns the old flag, so the free trial is switched off only when ownership is
    // new. Restoring what is already owned leaves the trial state as it was.
    if (!std::exchange(CPlayerData::m_InstantCratePurchased, true)) CPlayerData::m_InstantCrateFreeActivated = false;
    TagPlayer("InstantCratePurchased");
    GameInstance::SetDataDirty(DataDirty::m_InstantCratePurchased);
  } else if (product == RemoveAds) {
    if (!std::exchange(CPlayerData::m_RemoveAdsSubscribed, true)) CPlayerData::m_InstantCrateFreeActivated = false;
    TagPlayer("RemoveAds");
    GameInstance::SetDataDirty(DataDirty::m_RemoveAdsSubscribed);
  } else if (product == Warhulk1 || product == Warhulk2 || product == Warhulk3) {
    // No purchase event is queued here, unlike in Grant, so a restored robot unlocks its parts
    // without bringing the reward crate again.
    WarhulkFlag(product) = true;
    GameInstance::EvaluatePartsToBeUnlocked();
  }
}

// Runs after each profile write and closes the purchases whose record the profile holds.
void Purchaser::OnProfileSaved() {
  const auto isInProfile = [](const AwaitingSave& awaiting) { return CPlayerData::IsGrantHeld(awaiting.ticket); };
  // Most saves have no purchase to close; leaving here spares them the write of the inventory
  // file.
  if (std::none_of(m_AwaitingSave.begin(), m_AwaitingSave.end(), isInProfile)) return;
  // A bundle's crate puts its parts into the inventory file, which the backup save leaves alone: that file must have
  // them too before the purchase is closed.
  if (!PlayFabSaveData::SaveInventoryFile()) return;
  std::vector<AwaitingSave> stillWaiting;
  // Entries whose record is still in the event queue are carried over to a later save, so two
  // purchases made close together may be closed by different saves.
  for (const AwaitingSave& awaiting : m_AwaitingSave) {
    if (isInProfile(awaiting)) {
      Store::Current().ConfirmPendingPurchase(awaiting.transactionId);
    } else {
      stillWaiting.push_back(awaiting);
    }
  }
  m_AwaitingSave = std::move(stillWaiting);
}

void Purchaser::OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason) {
  NimbusAnalytic::DebugLog(
      fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, EnumName(reason)));
}

// Only starts the restore. Restored transactions are told apart in ProcessPurchase by their
// restored flag, and OnRestoreFinished merely logs the outcome.
void Purchaser::RestorePurchases() {
  if (!IsInitialized()) {
    NimbusAnalytic::DebugLog("RestorePurchases FAIL. Not initialized.");
    return;
  }
  if (!CanRestorePurchases()) {
    NimbusAnalytic::DebugLog("RestorePurchases FAIL. Not supported on this platform. Current = " +
                             Settings::Get("platform"));
    return;
  }
  NimbusAnalytic::DebugLog("RestorePurchases started ...");
  Store::Current().RestoreTransactions();
}

bool Purchaser::CanRestorePurchases() {
  return Store::Current().CanRestore();
}

void Purchaser::OnRestoreFinished(bool succeeded) {
  NimbusAnalytic::DebugLog(
      fmt::format("RestorePurchases continuing: {}. If no further messages, no purchases available "
                  "to restore.",
                  succeeded));
}

void Purchaser::BuyInstantCrate() {
  Buy(InstantCrate, Spend::IAPAPressInstantCratePurchase);
}

void Purchaser::BuyRemoveAds() {
  Buy(RemoveAds, Spend::RemoveAds);
}

// Takes a zero-based index, so 0 buys Warhulk1 and 2 buys Warhulk3. Any other index is ignored,
// without a log entry or a purchase.
void Purchaser::BuyWarhulk(int index) {
  constexpr std::pair<EStoreProduct, Spend> kRobots[] = {{Warhulk1, Spend::IAPAPressWarhulk1Purchase},
                                                         {Warhulk2, Spend::IAPAPressWarhulk2Purchase},
                                                         {Warhulk3, Spend::IAPAPressWarhulk3Purchase}};
  if (index < 0 || index >= static_cast<int>(std::size(kRobots))) return;
  Buy(kRobots[index].first, kRobots[index].second);
}

// Here the index equals the number of the set, from 0 to 6; others are ignored. Set 0 has no
// spending event, so its press is not logged as one, though the purchase runs like the rest.
void Purchaser::BuyGemSet(int index) {
  constexpr std::pair<EStoreProduct, std::optional<Spend>> kPacks[] = {{GemSet0, std::nullopt},
                                                                       {GemSet1, Spend::IAPAPressGem1Purchase},
                                                                       {GemSet2, Spend::IAPAPressGem2Purchase},
                                                                       {GemSet3, Spend::IAPAPressGem3Purchase},
                                                                       {GemSet4, Spend::IAPAPressGem4Purchase},
                                                                       {GemSet5, Spend::IAPAPressGem5Purchase},
                                                                       {GemSet6, Spend::IAPAPressGem6Purchase}};
  if (index < 0 || index >= static_cast<int>(std::size(kPacks))) return;
  Buy(kPacks[index].first, kPacks[index].second);
}

// This and the six methods after it take no argument and fix the index, for callers that cannot
// pass one.
void Purchaser::BuyGemSet0() {
  BuyGemSet(0);
}
void Purchaser::BuyGemSet1() {
  BuyGemSet(1);
}
void Purchaser::BuyGemSet2() {
  BuyGemSet(2);
}
void Purchaser::BuyGemSet3() {
  BuyGemSet(3);
}
void Purchaser::BuyGemSet4() {
  BuyGemSet(4);
}
void Purchaser::BuyGemSet5() {
  BuyGemSet(5);
}
void Purchaser::BuyGemSet6() {
  BuyGemSet(6);
}

void Purchaser::BuyInstantCrateHalfDiscount() {
  Buy(InstantCrateHalfDiscount, Spend::IAPAPressInstantCrateHalfPurchase);
}

void Purchaser::BuyPromoGemDiscount() {
  Buy(GemDiscount, Spend::IAPAPressGemDiscountPurchase);
}

// Buys the bundle, the catalogue's one massive gem offer, so this purchase also rolls a Legendary
// crate.
void Purchaser::BuyPromoMassiveGemDiscount() {
  Buy(MassiveGemDiscountLegendBundle, Spend::IAPAPressMassiveGemDiscountPurchase);
}

void Purchaser::BuyPromoInstantCrateLegendBundle() {
  Buy(InstantCrateLegendBundle, Spend::IAPAPressInstantCrateLegendPurchase);
}

// Counts under the same tally as GemSet2 and GemDiscount, but has its own store id, price and gem
// row, and adds the crate.
void Purchaser::BuyGemDiscountLegendBundle() {
  Buy(GemDiscountLegendBundle, Spend::IAPAPressGemDiscountLegendPurchase);
}

}  // namespace clank
