/*
 * Plays the part of a device's store: it shows a purchase sheet, records what is bought in a file
 * and answers the listener some frames later. Initialize must come first and its answer must have
 * run before a purchase is accepted. A purchase is recorded as open and saved, then delivered once
 * StartDelivery has been called, and stays open until it is confirmed. What is still open when the
 * game ends is loaded and delivered in the next run. Update must run each frame, as it makes the
 * queued calls.
 */
#include "platform/store/SimulatedStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Layout.h"
#include "platform/settings/Settings.h"
#include "platform/store/StoreSheet.h"

namespace clank {
namespace {

constexpr std::string_view kStateFile = "store.json";
constexpr std::string_view kProductTable = "tables/StoreProducts.json";

template <class T>
void Erase(std::vector<T>& list, const auto& isMatch) {
  list.erase(std::remove_if(list.begin(), list.end(), isMatch), list.end());
}

}  // namespace

SimulatedStore::SimulatedStore() {
  // Read before Initialize, so purchases left open by an earlier run are known when delivery
  // starts.
  Load();
}

SimulatedStore::~SimulatedStore() {
  CloseSheet();
}

void SimulatedStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) {
  m_Listener = &listener;
  // Any non-empty value makes the start fail, to try out that case.
  if (!Settings::Get(kFailSetting).empty()) {
    Queue([](StoreListener& l) { l.OnInitializeFailed(EInitializationFailureReason::PurchasingUnavailable); },
          kStartFrames);
    return;
  }

  const ContentValue table = Content::Load(kProductTable);
  std::vector<Product> known;
  for (const ProductDefinition& definition : products) {
    // Products that the table does not list are left out; if none remain, initialization fails
    // with NoProductsAvailable.
    if (!table.Has(definition.id)) continue;
    const ContentValue row = table[definition.id];
    // The gems are the game's business, not the store's.
    row.AllowOnly({"title", "price", "available", "gems"});
    known.push_back({.id = definition.id,
                     .type = definition.type,
                     .priceText = row["price"].As<std::string>(),
                     .availableToPurchase = row.Get("available", true)});
    m_Titles.emplace_back(definition.id, row["title"].As<std::string>());
  }
  Queue(
      [this, known = std::move(known)](StoreListener& l) {
        if (known.empty()) {
          l.OnInitializeFailed(EInitializationFailureReason::NoProductsAvailable);
          return;
        }
        m_Products = known;
        // Set only when the queued answer runs, so a purchase tried before it fails with
        // PurchasingUnavailable.
        m_IsInitialized = true;
        // A payment held for approval in an earlier run has been approved since.
        for (const std::string& productId : std::exchange(m_Deferred, {})) {
          const Transaction transaction = Record(productId, false);
          // Deliver only queues, so ProcessPurchase comes after the OnInitialized below. Before
          // StartDelivery the transaction just waits in m_Open.
          if (m_IsDelivering) Deliver(transaction);
        }
        l.OnInitialized();
      },
      kStartFrames);
}

void SimulatedStore::InitiatePurchase(const std::string& productId) {
  const Product* product = FindProduct(productId);
  // A copy, since the queued failure runs later. An unknown product is reported with its id alone.
  const Product shown = product ? *product : Product{.id = productId};
  const auto fail = [&](EPurchaseFailureReason reason) {
    Queue([shown, reason](StoreListener& l) { l.OnPurchaseFailed(shown, reason); });
  };
  if (!m_IsInitialized) return fail(EPurchaseFailureReason::PurchasingUnavailable);
  if (!product || !product->availableToPurchase) return fail(EPurchaseFailureReason::ProductUnavailable);
  // Also true while a sheet shows that a payment was declined or deferred, until the player has
  // noted it.
  if (IsSheetOpen()) return fail(EPurchaseFailureReason::ExistingPurchasePending);
  const bool isHeld = std::find(m_Deferred.begin(), m_Deferred.end(), productId) != m_Deferred.end();
  if (isHeld) return fail(EPurchaseFailureReason::ExistingPurchasePending);
  if (product->type == EProductType::NonConsumable && Owns(productId)) {
    return fail(EPurchaseFailureReason::DuplicateTransaction);
  }

  const auto title =
      std::find_if(m_Titles.begin(), m_Titles.end(), [&](const auto& t) { return t.first == productId; });
  m_SheetProduct = productId;
  auto& sheet = Layout::Load(Scene::Persistent(), "store/StoreSheet");
  m_Sheet =
      sheet.AddComponent<StoreSheet>(*this, title == m_Titles.end() ? productId : title->second, product->priceText);
}

void SimulatedStore::OnSheetBuy() {
  // Taken before the sheet closes and cleared in the same step, so the product is not left over
  // for a later sheet.
  const std::string productId = std::exchange(m_SheetProduct, {});
  CloseSheet();
  const Transaction transaction = Record(productId, false);
  if (m_IsDelivering) Deliver(transaction);
}

void SimulatedStore::OnSheetCancel() {
  const Product* product = FindProduct(std::exchange(m_SheetProduct, {}));
  CloseSheet();
  if (!product) return;
  Queue([shown = *product](StoreListener& l) { l.OnPurchaseFailed(shown, EPurchaseFailureReason::UserCancelled); });
}

// A declined or held payment leaves the sheet up to say so, as a store does; the game hears of it at once.
void SimulatedStore::OnSheetDecline() {
  const Product* product = FindProduct(std::exchange(m_SheetProduct, {}));
  if (!product) return CloseSheet();
  m_Sheet->ShowOutcome("Payment declined", "The payment did not go through, and nothing was charged.");
  Queue([shown = *product](StoreListener& l) { l.OnPurchaseFailed(shown, EPurchaseFailureReason::PaymentDeclined); });
}

void SimulatedStore::OnSheetDefer() {
  const Product* product = FindProduct(std::exchange(m_SheetProduct, {}));
  if (!product) return CloseSheet();
  m_Sheet->ShowOutcome("Waiting for approval",
                       "The payment waits for approval. Once it is approved, you get what you bought.");
  // Saved at once, as the approval comes at the next initialization, usually in a later run. Until
  // then another purchase of the product is refused.
  m_Deferred.push_back(product->id);
  Write();
  Queue([shown = *product](StoreListener& l) { l.OnPurchaseDeferred(shown); });
}

void SimulatedStore::OnSheetNoted() {
  CloseSheet();
}

bool SimulatedStore::IsSheetOpen() const {
  return static_cast<bool>(m_Sheet);
}

// Safe to call again: the handle is cleared at the end, and without a sheet nothing happens.
void SimulatedStore::CloseSheet() {
  if (!m_Sheet) return;
  m_Sheet->Forget();
  m_Sheet->Node().SetActive(false);
  m_Sheet->Node().Destroy();
  m_Sheet = {};
}

Transaction SimulatedStore::Record(const std::string& productId, bool restored) {
  // The draw keeps an id unique when this file is lost and the count starts again, as the profile remembers ids.
  std::random_device draw;
  // With the counter at 7 and a draw of 42, the id is sim-7-0000002a, and 8 is saved as the next
  // number.
  Transaction transaction{.transactionId = fmt::format("sim-{}-{:08x}", m_NextTransaction++, draw()),
                          .productId = productId,
                          .restored = restored};
  const Product* product = FindProduct(productId);
  // A non-consumable is owned from the moment it is charged, not when the game confirms it. A
  // restored one is owned already.
  if (!restored && product && product->type == EProductType::NonConsumable && !Owns(productId)) {
    m_Owned.push_back(productId);
  }
  m_Open.push_back(transaction);
  // Charged for: from here on the purchase outlives the game.
  Write();
  return transaction;
}

void SimulatedStore::Deliver(const Transaction& transaction) {
  // Marks the transaction for this run only, as the list is not saved. If the listener does not
  // answer Complete, the transaction stays open and is delivered again in the next run.
  m_Delivered.push_back(transaction.transactionId);
  Queue([this, transaction](StoreListener& l) {
    if (l.ProcessPurchase(transaction) == EProcessingResult::Complete)
      ConfirmPendingPurchase(transaction.transactionId);
  });
}

void SimulatedStore::ConfirmPendingPurchase(const std::string& transactionId) {
  const auto before = m_Open.size();
  Erase(m_Open, [&](const Transaction& t) { return t.transactionId == transactionId; });
  // An unknown or already confirmed id changes nothing and writes nothing.
  if (m_Open.size() != before) Write();
}

void SimulatedStore::StartDelivery() {
  if (m_IsDelivering) return;
  m_IsDelivering = true;
  // Deliver does not touch m_Open until a later Update, so the walk is not disturbed.
  for (const Transaction& transaction : m_Open) {
    const bool isDelivered =
        std::find(m_Delivered.begin(), m_Delivered.end(), transaction.transactionId) != m_Delivered.end();
    if (!isDelivered) Deliver(transaction);
  }
}

bool SimulatedStore::CanRestore() const {
  const std::string& platform = Settings::Get("platform");
  return platform == "iOS" || platform == "macOS";
}

void SimulatedStore::RestoreTransactions() {
  if (!m_IsInitialized || !CanRestore()) {
    Queue([](StoreListener& l) { l.OnRestoreFinished(false); });
    return;
  }
  // Each owned product gets a new transaction with its own id, marked as restored.
  for (const std::string& productId : std::vector(m_Owned)) {
    const Transaction transaction = Record(productId, true);
    if (m_IsDelivering) Deliver(transaction);
  }
  // Queued behind the deliveries, so the game hears of the end after the restored purchases.
  Queue([](StoreListener& l) { l.OnRestoreFinished(true); });
}

void SimulatedStore::Queue(std::function<void(StoreListener&)> run, int frames) {
  m_Calls.push_back({Time::FrameCount() + frames, std::move(run)});
}

void SimulatedStore::Update() {
  // A call may queue others, which wait for their own frame.
  std::deque<Call> due;
  // Stops at the first call that is not due, which keeps the order of queueing: a call due at
  // frame 12 behind one due at frame 30 runs at 30.
  while (!m_Calls.empty() && m_Listener && m_Calls.front().dueFrame <= Time::FrameCount()) {
    due.push_back(std::move(m_Calls.front()));
    m_Calls.pop_front();
  }
  for (Call& call : due) {
    if (m_Listener) call.run(*m_Listener);
  }
}

bool SimulatedStore::Owns(const std::string& productId) const {
  return std::find(m_Owned.begin(), m_Owned.end(), productId) != m_Owned.end();
}

void SimulatedStore::Load() {
  const std::optional<std::string> text = DataDirectory::Read(kStateFile);
  if (!text) return;
  // A missing key takes its default; broken JSON, a wrong type or an open entry without its id or
  // product throws.
  try {
    const nlohmann::json state = nlohmann::json::parse(*text);
    m_Owned = state.value("owned", std::vector<std::string>{});
    m_NextTransaction = state.value("next", std::int64_t{1});
    for (const nlohmann::json& open : state.value("open", nlohmann::json::array())) {
      m_Open.push_back({.transactionId = open.at("transaction").get<std::string>(),
                        .productId = open.at("product").get<std::string>(),
                        .restored = open.value("restored", false)});
    }
    m_Deferred = state.value("deferred", std::vector<std::string>{});
  } catch (const nlohmann::json::exception& failure) {
    Log::Warning("The simulated store's file is unreadable: {}", failure.what());
    DataDirectory::SetAside(kStateFile);
    // The failure may come after some lists were filled, so all are emptied rather than half kept.
    m_Owned.clear();
    m_Open.clear();
    m_Deferred.clear();
  }
}

void SimulatedStore::Write() const {
  nlohmann::json open = nlohmann::json::array();
  for (const Transaction& transaction : m_Open) {
    open.push_back({{"transaction", transaction.transactionId},
                    {"product", transaction.productId},
                    {"restored", transaction.restored}});
  }
  const nlohmann::json state = {
      {"owned", m_Owned}, {"open", open}, {"deferred", m_Deferred}, {"next", m_NextTransaction}};
  DataDirectory::Write(kStateFile, state.dump(2));
}

}  // namespace clank
