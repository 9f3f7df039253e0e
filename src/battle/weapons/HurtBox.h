#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class BossRaid;
class RobotCharacter;

/// Marks the collider on its object as a part of a fighter, or of the raid's boss, that can be hit.
class HurtBox final : public Behaviour {
 public:
  void Init(RobotCharacter& owner);

  /// The fighter of another team than `attacker` whose hurt box `collider` is, or empty.
  static Ref<RobotCharacter> VictimOf(const RobotCharacter& attacker, const Collider& collider);
  /// The enabled boss hurt box that `collider` is, or empty.
  static Ref<HurtBox> BossPartOf(const Collider& collider);

  /// Empty on the boss.
  Ref<RobotCharacter> m_Owner;
  /// Empty on fighters.
  Ref<BossRaid> m_BossRaid;
  /// Where the effects of a hit on the boss appear.
  Ref<GameObject> m_BossRaidHitLocation;
};

}  // namespace clank
