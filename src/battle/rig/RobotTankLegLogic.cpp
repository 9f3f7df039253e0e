/*
 * Frees the treads as a loose body; disabling the component last also halts the inherited belt
 * scrolling.
 */
#include "battle/rig/RobotTankLegLogic.h"

#include "engine/physics/RigidBody.h"

namespace clank {

void RobotTankLegLogic::OnRobotDestroyed() {
  if (!IsRunning()) return;
  m_IsDestroyed = true;
  m_Collision->SetEnabled(true);
  m_Rigidbody->Release();
  Node().Detach();
  SetEnabled(false);
}

}  // namespace clank
