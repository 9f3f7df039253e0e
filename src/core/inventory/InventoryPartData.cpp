/*
 * Turns a kind of part into its place in kInventoryShelves and, through that shelf's member
 * pointer, into the matching list of one inventory.
 */
#include "core/inventory/InventoryPartData.h"

#include <algorithm>

namespace clank {

int ShelfIndex(EPartSlot kind) {
  const auto shelf = std::ranges::find(kInventoryShelves, kind, &InventoryShelf::kind);
  return shelf != kInventoryShelves.end() ? static_cast<int>(shelf - kInventoryShelves.begin()) : -1;
}

PartList* InventoryPartData::ListFor(EPartSlot kind) {
  const int index = ShelfIndex(kind);
  return index >= 0 ? &(this->*kInventoryShelves[index].parts) : nullptr;
}

}  // namespace clank
