#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "platform/store/Store.h"

namespace clank {

class StoreSheet;

/// The store that stands in while there is no platform store. It really works, and charges nothing: the products,
/// their prices and whether they can be bought come from content/tables/StoreProducts.json; what the player owns and
/// the transactions not yet completed live in "store.json" in the data directory, apart from the profile. A purchase
/// shows a sheet, plainly marked as simulated, where the player buys or cancels, or has the payment declined or held
/// for approval. A held payment is approved at the next launch.
class SimulatedStore final : public Store {
 public:
  /// The frames that starting the store takes.
  static constexpr int kStartFrames = 20;
  /// The setting that makes the start fail, for trying that path.
  static constexpr std::string_view kFailSetting = "storeFailsToStart";

  SimulatedStore();
  ~SimulatedStore() override;

  void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) override;
  void Detach() override { m_Listener = nullptr; }
  bool IsInitialized() const override { return m_IsInitialized; }
  const std::vector<Product>& Products() const override { return m_Products; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void StartDelivery() override;
  bool CanRestore() const override;
  void RestoreTransactions() override;
  void Update() override;

  // The sheet's answers.
  void OnSheetBuy();
  void OnSheetCancel();
  void OnSheetDecline();
  void OnSheetDefer();
  void OnSheetNoted();

  /// What the player owns for good, by product id.
  const std::vector<std::string>& Owned() const { return m_Owned; }
  /// Charged for and not yet completed by the game.
  const std::vector<Transaction>& OpenTransactions() const { return m_Open; }
  bool IsSheetOpen() const;

 private:
  struct Call {
    std::int64_t dueFrame;
    std::function<void(StoreListener&)> run;
  };

  /// Runs `run` on the listener in a later frame.
  void Queue(std::function<void(StoreListener&)> run, int frames = 1);
  void Deliver(const Transaction& transaction);
  Transaction Record(const std::string& productId, bool restored);
  void CloseSheet();
  void Load();
  void Write() const;
  bool Owns(const std::string& productId) const;

  StoreListener* m_Listener = nullptr;
  bool m_IsInitialized = false;
  bool m_IsDelivering = false;
  std::vector<Product> m_Products;
  /// By product id, the sheet's names for the products.
  std::vector<std::pair<std::string, std::string>> m_Titles;
  std::deque<Call> m_Calls;

  std::vector<std::string> m_Owned;
  std::vector<Transaction> m_Open;
  /// Delivered in this run, so not again before the next.
  std::vector<std::string> m_Delivered;
  /// Waiting for approval, by product id.
  std::vector<std::string> m_Deferred;
  std::int64_t m_NextTransaction = 1;

  /// The product on the open sheet.
  std::string m_SheetProduct;
  Ref<StoreSheet> m_Sheet;
};

}  // namespace clank
