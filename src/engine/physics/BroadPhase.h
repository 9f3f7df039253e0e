#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Volume.h"

namespace clank {

/// A box of the broad phase, and whether pairs with it are wanted at all.
struct BroadBox {
  Bounds bounds;
  bool isWanted;
};

/// Finds the boxes that meet without testing each against every other: it sorts them along the axis on which their
/// centres spread the most, and looks from each only as far along it as the box reaches.
class BroadPhase {
 public:
  /// Every pair (i, j), i < j, of boxes that meet (Bounds::Meets) where at least one is wanted, in no set order.
  /// A box with a NaN in its bounds meets nothing, as with Meets.
  const std::vector<std::pair<int, int>>& Meetings(std::span<const BroadBox> boxes);

 private:
  /// The boxes by where they start along the axis, as last sorted.
  std::vector<int> m_Order;
  int m_Axis = 0;
  std::vector<std::pair<float, int>> m_Starts;
  std::vector<int> m_Wanted;
  std::vector<int> m_Others;
  std::vector<std::pair<int, int>> m_Meetings;
};

}  // namespace clank
