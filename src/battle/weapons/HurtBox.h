#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class RobotCharacter;

/// Marks the collider on its object as a part of a fighter that can be hit.
class HurtBox final : public Behaviour {
 public:
  void Init(RobotCharacter& owner);

  /// The fighter of another team than `attacker` whose hurt box `collider` is, or empty.
  static Ref<RobotCharacter> VictimOf(const RobotCharacter& attacker, const Collider& collider);

  Ref<RobotCharacter> m_Owner;
};

}  // namespace clank
