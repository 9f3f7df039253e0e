#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace clank {

// The world is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// Red, green, blue (as a screen shows them) and opacity, each from 0 to 1.
using Color = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// Unlike std::clamp, this is defined for `low` above `high`: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

/// The value a fraction `t` of the way from `from` to `to`, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// The rotation a fraction `t` of the shorter way from `from` to `to`, with `t` held to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);

// Conversions to whole numbers. All of them saturate, and give 0 for NaN.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value);

/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(const Vec3& vector);

/// Roll about z, then pitch about x, then yaw about y. Yaw 90 faces +x and a positive pitch looks down.
Quat Euler(const Vec3& degrees);
Quat Euler(float pitch, float yaw, float roll);

/// The pitch, yaw and roll of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// The rotation without roll that turns +z towards `direction`.
Quat LookRotation(const Vec3& direction);

/// Where something is, how it is turned and how large it is. A negative scale mirrors; there is no shear.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  /// Takes a point or a pose from this pose's space into the space around it.
  Vec3 Apply(const Vec3& point) const;
  Pose Apply(const Pose& local) const;

  /// The inverse of Apply. An axis that is scaled to nothing gives 0.
  Vec3 Unapply(const Vec3& point) const;
  Pose Unapply(const Pose& outer) const;

  bool operator==(const Pose&) const = default;
};

}  // namespace clank
