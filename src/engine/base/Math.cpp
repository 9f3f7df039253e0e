/*
 * Builds and takes apart rotations and poses, and converts decimals to whole numbers. Euler and
 * EulerAngles must agree on the order of turns and on the signs, and LookRotation relies on both.
 * Pose::Unapply undoes the steps of Pose::Apply in reverse.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace clank {
namespace {

float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  const float wrapped = degrees < 0 ? degrees + 360 : degrees;
  // Adding 360 to a tiny negative angle such as -0.000001 rounds to 360 itself, which must come
  // out as 0.
  return wrapped >= 360 ? 0 : wrapped;
}

// The same turn as seen in the mirrors that `scale` holds.
Quat Mirrored(const Quat& rotation, const Vec3& scale) {
  // Mirroring one axis keeps the turn about it and reverses the turns about the other two: with x
  // negative, y and z change sign. Doing it twice changes nothing, so Apply and Unapply can both
  // use it.
  const Vec3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

Vec3 DivideOrZero(const Vec3& value, const Vec3& by) {
  return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
  const float share = Clamp01(t);
  // A quaternion and its negative are the same rotation. A negative dot product means that the
  // blend would go the long way round, so `to` is negated. The blend is shorter than 1 in between,
  // hence the normalizing.
  return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Limits come before the cast, which is undefined for a double outside int's range: 3e9 gives
  // 2147483647. NaN would slip through Clamp, as it compares false with both limits.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
  return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
  return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
  return TruncateToInt(std::nearbyint(value));
}

Vec3 Normalized(const Vec3& vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vec3{0};
}

Quat Euler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float pitch, float yaw, float roll) {
  return Euler({pitch, yaw, roll});
}

Vec3 EulerAngles(const Quat& rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  const float level = std::hypot(forward.x, forward.z);
  // `level` is never negative, so the pitch stays within 90 degrees of the horizon. A pitch of 120
  // comes back as 60, with yaw and roll half a turn further.
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));

  // Straight up or down, yaw and roll are the same turn. It is reported as yaw.
  constexpr float kVertical = 1e-4f;
  if (level < kVertical) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  // right.y and up.y are the sine and cosine of the roll, both times the cosine of the pitch,
  // which cancels out in atan2.
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, (rotation * kUp).y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(const Vec3& direction) {
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return Euler(glm::degrees(pitch), glm::degrees(std::atan2(direction.x, direction.z)), 0);
}

Vec3 Pose::Apply(const Vec3& point) const {
  return position + rotation * (scale * point);
}

Pose Pose::Apply(const Pose& local) const {
  return {Apply(local.position), rotation * Mirrored(local.rotation, scale), scale * local.scale};
}

Vec3 Pose::Unapply(const Vec3& point) const {
  // The conjugate undoes the rotation only if that has length 1. With position x 10, scale 2 and
  // no rotation, Apply takes x 3 to 16, and this takes 16 back to 6 / 2 = 3.
  return DivideOrZero(glm::conjugate(rotation) * (point - position), scale);
}

Pose Pose::Unapply(const Pose& outer) const {
  const Quat turn = glm::normalize(glm::conjugate(rotation) * outer.rotation);
  return {Unapply(outer.position), Mirrored(turn, scale), DivideOrZero(outer.scale, scale)};
}

}  // namespace clank
