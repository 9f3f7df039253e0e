#pragma once

#include <span>

#include "garage/reveal/DisplayTotalPartUI.h"

namespace clank {

/// The grid of everything that a crate gave. The more there is, the smaller its tiles.
class DisplayTotalPartGroup final : public Component {
 public:
  /// From one tile's popping in to the next one's.
  static constexpr float kSecondsPerTile = 0.1f;

  void Display(std::span<const GainedItem> items);
  void Reset();
};

}  // namespace clank
