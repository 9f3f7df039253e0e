#pragma once

#include <QObject>
#include <QQuaternion>
#include <QVariant>
#include <QVector3D>

#include "engine/base/Math.h"

// The game's space is left-handed and Qt's is right-handed: z is flipped here and nowhere else.

namespace clank {

/// A point or a direction.
inline Vec3 ToQtSpace(const Vec3& vector) {
  return {vector.x, vector.y, -vector.z};
}

/// Sets the position, rotation and scale of a Qt Quick 3D node.
inline void PlaceNode(QObject& node, const Pose& pose) {
  const Vec3 position = ToQtSpace(pose.position);
  node.setProperty("position", QVector3D(position.x, position.y, position.z));
  node.setProperty("rotation", QQuaternion(pose.rotation.w, -pose.rotation.x, -pose.rotation.y, pose.rotation.z));
  node.setProperty("scale", QVector3D(pose.scale.x, pose.scale.y, pose.scale.z));
}

/// The flip turns triangles inside out, so their corners are taken in this order.
inline constexpr int kQtCornerOrder[] = {0, 2, 1};

}  // namespace clank
