/*
 * Turns an object into debris on the first Release, and from then on places it every LateUpdate.
 */
#include "engine/physics/RigidBody.h"

namespace clank {

void RigidBody::Release() {
  if (!m_Debris) m_Debris = std::make_unique<Debris>(*Node().GetComponent<Collider>(), m_Mass);
}

void RigidBody::LateUpdate() {
  if (m_Debris) m_Debris->PlaceObject();
}

}  // namespace clank
