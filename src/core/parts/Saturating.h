#pragma once

#include "engine/base/Math.h"

namespace clank {

// Levels, grades and bonuses come from files and other players, so sums and products of them must not overflow.

template <class... Ints>
int SaturatingSum(Ints... terms) {
  return TruncateToInt((static_cast<double>(terms) + ...));
}

template <class... Ints>
int SaturatingProduct(Ints... factors) {
  return TruncateToInt((static_cast<double>(factors) * ...));
}

}  // namespace clank
