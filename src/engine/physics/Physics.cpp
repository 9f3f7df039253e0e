/*
 * Answers sphere queries by walking the running colliders and stopping at the first hit. The cheap
 * tests, trigger, layer bit and bounding boxes, come before the exact Overlap.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace clank {

bool Physics::CheckSphere(const Vec3& center, float radius, std::uint32_t layerMask) {
  const Volume sphere = Volume::Sphere(radius, center);
  return std::ranges::any_of(PhysicsWorld::Get().Colliders(), [&](const Ref<Collider>& collider) {
    if (collider->IsTrigger() || (layerMask >> collider->Node().Layer() & 1) == 0) return false;
    const Volume volume = collider->WorldShape();
    return volume.Extent().Meets(sphere.Extent()) && Overlap(sphere, volume);
  });
}

}  // namespace clank
