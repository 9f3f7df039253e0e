#pragma once

#include "engine/base/Math.h"

namespace clank {

/// The canvas that screens are laid out on. Screen positions are its pixels, from the bottom left corner with y up.
/// It has the window's shape and is the smallest such that holds 1920 by 1080, whatever the window's size.
class Screen {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  static Vec2 Size() { return s_Size; }
  static float Width() { return s_Size.x; }
  static float Height() { return s_Size.y; }
  /// The width that no notch or rounded corner cuts into. A window has neither.
  static float SafeAreaWidth() { return Width(); }

  /// For hosts: gives the canvas the shape of a window of this size.
  static void FitTo(Vec2 window) {
    const bool isWider = window.x * kReferenceSize.y > window.y * kReferenceSize.x;
    s_Size = isWider ? window * kReferenceSize.y / window.y : window * kReferenceSize.x / window.x;
  }

 private:
  static inline Vec2 s_Size = kReferenceSize;
};

}  // namespace clank
