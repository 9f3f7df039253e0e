#pragma once

#include <memory>
#include <string>
#include <vector>

// The platform's in-app store, as the game sees it. A real store can take the place of the simulated one by
// implementing Store and being handed to Store::Use.

namespace clank {

enum class EProductType { Consumable, NonConsumable };

/// What the game sells, as it declares it to the store.
struct ProductDefinition {
  std::string id;
  EProductType type = EProductType::Consumable;
};

/// A product as the store reports it.
struct Product {
  std::string id;
  EProductType type = EProductType::Consumable;
  /// The localized price with its currency sign, or "0" when the store has none to show.
  std::string priceText;
  bool availableToPurchase = false;
};

/// One purchase that the store has charged for and the game is to grant.
struct Transaction {
  /// Unique for each purchase; a restored one has an id of its own.
  std::string transactionId;
  std::string productId;
  /// Replayed by a restore, not bought now.
  bool restored = false;
};

enum class EInitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class EPurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

/// Complete: the store may forget the transaction. Pending: the store keeps it open, delivers it again at the next
/// launch, and forgets it only when ConfirmPendingPurchase is called.
enum class EProcessingResult { Complete, Pending };

/// Told what the store has done. Every call comes in a later frame than the request that caused it, never inside it.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(EInitializationFailureReason reason) = 0;
  virtual EProcessingResult ProcessPurchase(const Transaction& transaction) = 0;
  virtual void OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason) = 0;
  /// The payment waits for approval elsewhere; the transaction arrives later, possibly in another run.
  virtual void OnPurchaseDeferred(const Product& /*product*/) {}
  /// The store has replayed every restorable purchase it knows of.
  virtual void OnRestoreFinished(bool /*succeeded*/) {}
};

class Store {
 public:
  virtual ~Store() = default;

  /// The store in use: the simulated one unless another was handed over.
  static Store& Current();
  static void Use(std::unique_ptr<Store> store);

  /// Starts connecting, and answers with OnInitialized or OnInitializeFailed. The listener must outlive the store's
  /// use, or be detached with Detach.
  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) = 0;
  /// Stops all calls to the listener; queued ones are kept for the next one.
  virtual void Detach() = 0;
  virtual bool IsInitialized() const = 0;

  /// Empty until initialised.
  virtual const std::vector<Product>& Products() const = 0;
  /// Null for an id the store does not know.
  const Product* FindProduct(const std::string& productId) const;

  /// Shows the store's own purchase sheet for the product. The answer comes through the listener.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// Forgets a transaction that ProcessPurchase left pending.
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  /// Transactions are held back until the game says it can take them (its profile loaded, its menu up); from then on
  /// each open one is delivered, once a run.
  virtual void StartDelivery() = 0;

  /// Whether this platform offers restoring earlier purchases at all.
  virtual bool CanRestore() const = 0;
  /// Replays every non-consumable owned, each marked as restored, then OnRestoreFinished.
  virtual void RestoreTransactions() = 0;

  /// Runs the queued callbacks that are due. The game calls it once a frame.
  virtual void Update() = 0;
};

}  // namespace clank
