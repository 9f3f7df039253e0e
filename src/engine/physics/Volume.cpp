/*
 * Builds volumes, places them in the space around a pose and finds their bounding boxes.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace clank {

Volume Volume::Box(const Vec3& size, const Vec3& center) {
  return {.center = center, .halfSize = size * 0.5f};
}

Volume Volume::Sphere(float radius, const Vec3& center) {
  return {.center = center, .radius = radius};
}

Volume Volume::Capsule(float radius, const Vec3& from, const Vec3& to) {
  // The line runs along local z: ends 4 apart give a half length of 2.
  return {(from + to) * 0.5f, LookRotation(to - from), {0, 0, glm::distance(from, to) * 0.5f}, radius};
}

Volume Volume::PlacedAt(const Pose& pose) const {
  const Pose placed = pose.Apply(Pose{center, rotation});
  const Vec3 scale = glm::abs(pose.scale);
  const float largest = std::max({scale.x, scale.y, scale.z});

  Vec3 stretch{largest};
  if (scale != stretch) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each half size grows by the length of its scaled axis. Under scale (2, 1, 1), a box whose z
    // points along x doubles halfSize.z alone.
    stretch = {glm::length(axes[0] * scale), glm::length(axes[1] * scale), glm::length(axes[2] * scale)};
  }
  return {placed.position, placed.rotation, halfSize * stretch, radius * largest};
}

Bounds Volume::Extent() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Sums how far each turned half axis reaches along the world's axes.
  const Vec3 reach =
      glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
  return {center - reach, center + reach};
}

}  // namespace clank
