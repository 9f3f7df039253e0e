/*
 * Gives Bullet a box with round corners: a sharp core from the Volume's half size, with the radius
 * kept as the margin around it. The support functions answer for the bare core, so the radius must
 * stay out of their results, while the bounds and the inertia add it themselves.
 */
#pragma once

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/Volume.h"
#include "engine/physics/bullet/Convert.h"

namespace clank {

/// A Volume's shape for Bullet, whose margin rounds a shape just as our radius does.
class RoundedBox final : public btConvexInternalShape {
 public:
  explicit RoundedBox(const Volume& volume) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_implicitShapeDimensions = ToBullet(volume.halfSize);
    m_collisionMargin = volume.radius;
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& way) const override {
    const btVector3& half = m_implicitShapeDimensions;
    // btFsel takes its second argument when the first is zero or more, so even a zero direction
    // yields a corner.
    return {btFsel(way.x(), half.x(), -half.x()), btFsel(way.y(), half.y(), -half.y()),
            btFsel(way.z(), half.z(), -half.z())};
  }

  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* ways, btVector3* vertices,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(ways[i]);
  }

  void getAabb(const btTransform& place, btVector3& low, btVector3& high) const override {
    btTransformAabb(m_implicitShapeDimensions, m_collisionMargin, place, low, high);
  }

  /// That of the box around it, which is near enough.
  void calculateLocalInertia(btScalar mass, btVector3& inertia) const override {
    // Half sizes 1, 2 and 3 with radius 0 and mass 3 give an inertia of 13, 10 and 5.
    const Vec3 half = FromBullet(m_implicitShapeDimensions) + m_collisionMargin;
    inertia = ToBullet((glm::dot(half, half) - half * half) * (mass / 3));
  }

  const char* getName() const override { return "RoundedBox"; }
};

}  // namespace clank
