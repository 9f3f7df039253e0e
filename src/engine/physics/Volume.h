#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace clank {

/// A box along the world's axes.
struct Bounds {
  Vec3 low{0};
  Vec3 high{0};

  bool Meets(const Bounds& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y &&
           low.z < other.high.z && other.low.z < high.z;
  }
};

/// A convex solid: every point within `radius` of a box. A box without size gives a sphere, and a line a capsule.
struct Volume {
  Vec3 center{0};
  Quat rotation = kNoRotation;
  Vec3 halfSize{0};
  float radius = 0;

  static Volume Box(const Vec3& size, const Vec3& center = Vec3{0});
  static Volume Sphere(float radius, const Vec3& center = Vec3{0});
  /// `from` and `to` are the centres of the two round ends.
  static Volume Capsule(float radius, const Vec3& from, const Vec3& to);

  /// This volume as it stands in the space around `pose`. A radius grows by the largest of the three scales.
  Volume PlacedAt(const Pose& pose) const;
  Bounds Extent() const;

  bool operator==(const Volume&) const = default;
};

/// The shortest way to move one volume out of another.
struct Penetration {
  Vec3 direction;
  float depth;
};

bool Overlap(const Volume& a, const Volume& b);

/// How `mover` gets out of `obstacle`, or nothing when they are apart.
std::optional<Penetration> Penetrate(const Volume& mover, const Volume& obstacle);

}  // namespace clank
