#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/Math.h"

namespace clank {

// Bullet has no handedness of its own, so the numbers cross over unchanged.

inline btVector3 ToBullet(const Vec3& vector) {
  return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}

inline Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion rotation = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

}  // namespace clank
