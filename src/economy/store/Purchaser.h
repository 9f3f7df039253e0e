#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/AppEvents.h"
#include "core/framework/CSingleton.h"
#include "core/profile/CPlayerData.h"
#include "platform/store/Store.h"

namespace clank {

/// What the game sells in the store, in the order it declares them.
// clang-format off
enum class EStoreProduct {
  InstantCrate, RemoveAds, Warhulk1, Warhulk2, Warhulk3, GemSet0, GemSet1, GemSet2, GemSet3, GemSet4, GemSet5, GemSet6,
  InstantCrateHalfDiscount, GemDiscount, InstantCrateLegendBundle, GemDiscountLegendBundle,
  MassiveGemDiscountLegendBundle
};
// clang-format on

inline constexpr std::size_t kStoreProductCount = 17;

/// One line of the catalogue.
struct StoreCatalogueEntry {
  EStoreProduct product;
  std::string_view id;
  EProductType type;
  /// The price text field of Purchaser that the store fills.
  std::string* price;
  /// What the purchase tally counts it as, if anything.
  std::optional<EIAPDataType> tally;
};

/// The game's one connection to the store: declares the catalogue, starts purchases and grants what was bought. A grant
/// is made durable before the store may forget it: the transaction stays open until the profile holding the grant and
/// its transaction id has been written, and an open one is delivered again at the next launch. One that the profile
/// holds already is confirmed without being granted again.
class Purchaser final : public CSingleton<Purchaser>, public StoreListener {
 public:
  // The store's price text for each product, empty until the store reports one. Screens keep their own text while
  // a field is empty.
  static inline std::string m_GoogleInstantCratePrice, m_GoogleRemoveAdsPrice, m_GoogleWarhulk1Price,
      m_GoogleWarhulk2Price, m_GoogleWarhulk3Price, m_GoogleGemSet0Price, m_GoogleGemSet1Price, m_GoogleGemSet2Price,
      m_GoogleGemSet3Price, m_GoogleGemSet4Price, m_GoogleGemSet5Price, m_GoogleGemSet6Price,
      m_GoogleInstantCrateHalfDiscountPrice, m_GoogleGemDiscountPrice, m_GoogleInstantCrateLegendBundlePrice,
      m_GoogleGemDiscountLegendBundlePrice, m_GoogleMassiveGemDiscountLegendBundlePrice;

  /// The 17 products in catalogue order.
  static const std::array<StoreCatalogueEntry, kStoreProductCount>& Catalogue();
  /// Null for an id outside the catalogue.
  static const StoreCatalogueEntry* FindEntry(std::string_view productId);
  static const StoreCatalogueEntry& EntryOf(EStoreProduct product);
  /// The gems that buying the product grants, as content/tables/StoreProducts.json gives them; 0 for none.
  static int GemsOf(EStoreProduct product);

  /// Does nothing once initialised or while it is under way; a failed start is not retried in this run.
  void InitializePurchasing();
  static bool IsInitialized();

  /// Starts a purchase. Before the store is ready it changes nothing; after, it counts as an attempt even when the
  /// product cannot be bought.
  void BuyProductID(std::string_view productId);

  // The shop's buttons. Each sends its spending event first.
  static void BuyInstantCrate();
  static void BuyRemoveAds();
  /// 0, 1 or 2; any other index does nothing.
  static void BuyWarhulk(int index);
  static void BuyGemSet0();
  static void BuyGemSet1();
  static void BuyGemSet2();
  static void BuyGemSet3();
  static void BuyGemSet4();
  static void BuyGemSet5();
  static void BuyGemSet6();
  /// 0 to 6 by index; any other does nothing.
  static void BuyGemSet(int index);

  // The special offers' buttons.
  static void BuyInstantCrateHalfDiscount();
  static void BuyPromoGemDiscount();
  static void BuyPromoMassiveGemDiscount();
  static void BuyPromoInstantCrateLegendBundle();
  static void BuyGemDiscountLegendBundle();

  /// Replays the permanent purchases, on the platforms whose store can.
  static void RestorePurchases();
  /// Whether the settings should offer restoring at all.
  static bool CanRestorePurchases();

  // StoreListener
  void OnInitialized() override;
  void OnInitializeFailed(EInitializationFailureReason reason) override;
  EProcessingResult ProcessPurchase(const Transaction& transaction) override;
  void OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason) override;
  void OnRestoreFinished(bool succeeded) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);

  struct AwaitingSave {
    std::string transactionId;
    /// Held once the profile has the grant and its transaction id.
    std::uint64_t ticket;
  };

  static void Grant(const StoreCatalogueEntry& entry);
  /// Gives back what a restored transaction owns for good.
  static void Restore(const StoreCatalogueEntry& entry);
  /// A save file has been written: the grants it holds are safe, and the store may forget them.
  void OnProfileSaved();

  bool m_IsInitializing = false;
  bool m_HasFailedToInitialize = false;
  /// Transactions granted and waiting for the save that keeps them.
  std::vector<AwaitingSave> m_AwaitingSave;
};

}  // namespace clank
