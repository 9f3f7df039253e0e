#pragma once

#include "battle/rig/TankTreads.h"

namespace clank {

class RigidBody;

/// Sits on a fighter's tread group, and leaves it behind as a wreck when the fighter is destroyed.
class RobotTankLegLogic final : public TankTreads {
 public:
  /// Drops the treads and stops them. Does nothing a second time, or for a robot that has none.
  void OnRobotDestroyed();

  Ref<RigidBody> m_Rigidbody;
  /// Switched off until the treads are dropped.
  Ref<Collider> m_Collision;
  bool m_IsDestroyed = false;
};

}  // namespace clank
