/*
 * Registers a collider with the physics world only while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace clank {

void Collider::OnEnable() {
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
  PhysicsWorld::Get().Remove(*this);
}

}  // namespace clank
