#pragma once

#include "core/framework/Behaviour.h"
#include "core/parts/BasePartDataStruct.h"

namespace clank {

/// A garage screen, as the inventory sees it.
class InventoryScreen : public Behaviour {
 public:
  /// Shows a card for a part that has just joined the inventory.
  virtual void AddToPartInventoryUI(const PartPtr& part) = 0;
};

}  // namespace clank
