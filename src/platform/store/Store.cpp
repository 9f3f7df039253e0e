/*
 * Keeps the store in use in one function-local slot and looks products up in whatever list that
 * store reports.
 */
#include "platform/store/Store.h"

#include <algorithm>

#include "platform/store/SimulatedStore.h"

namespace clank {
namespace {

std::unique_ptr<Store>& Slot() {
  static std::unique_ptr<Store> store;
  return store;
}

}  // namespace

Store& Store::Current() {
  std::unique_ptr<Store>& store = Slot();
  if (!store) store = std::make_unique<SimulatedStore>();
  return *store;
}

void Store::Use(std::unique_ptr<Store> store) {
  // Destroys the store used so far, so references from Current end here; after a null, Current
  // makes a simulated store again.
  Slot() = std::move(store);
}

const Product* Store::FindProduct(const std::string& productId) const {
  const std::vector<Product>& products = Products();
  const auto found =
      std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == productId; });
  return found == products.end() ? nullptr : &*found;
}

}  // namespace clank
