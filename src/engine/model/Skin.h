#pragma once

#include <vector>

#include "engine/model/Shape.h"

namespace clank {

/// A solid as a run of flat rings with equally many corners, each joined to the next. Every shape becomes one.
struct Skin {
  struct Ring {
    std::vector<Vec3> corners;
    /// Whether the band that joins this ring to the next is a bevel.
    bool startsBevel = false;
  };

  std::vector<Ring> rings;
  /// Whether the even-numbered edges of each ring are bevels.
  bool hasCutCorners = false;
  /// False where the last ring meets the first.
  bool hasCaps = true;
  bool isSmooth = false;
};

/// The solid of one copy of the shape, before it is placed. The shape is not a group.
Skin BuildSkin(const Shape& shape);

}  // namespace clank
