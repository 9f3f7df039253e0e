#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace clank {

class Physics {
 public:
  /// Units per second squared.
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// Whether the sphere touches a collider, other than a trigger, on a layer whose bit is set in `layerMask`.
  static bool CheckSphere(const Vec3& center, float radius, std::uint32_t layerMask);
};

}  // namespace clank
