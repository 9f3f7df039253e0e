/*
 * Links a collider to the fighter or the boss it is a part of, so that weapons and shots can ask
 * whom a touch hits. A disabled hurt box, or one without the reference asked for, gives an empty
 * answer.
 */
#include "battle/weapons/HurtBox.h"

#include "battle/fighter/RobotCharacter.h"
#include "engine/physics/Collider.h"

namespace clank {

void HurtBox::Init(RobotCharacter& owner) {
  m_Owner = owner;
}

Ref<RobotCharacter> HurtBox::VictimOf(const RobotCharacter& attacker, const Collider& collider) {
  const Ref<HurtBox> hurtBox = collider.Node().GetComponent<HurtBox>();
  if (!hurtBox || !hurtBox->IsEnabled() || !hurtBox->m_Owner) return {};
  return hurtBox->m_Owner->m_TeamIndex != attacker.m_TeamIndex ? hurtBox->m_Owner : nullptr;
}

Ref<HurtBox> HurtBox::BossPartOf(const Collider& collider) {
  const Ref<HurtBox> hurtBox = collider.Node().GetComponent<HurtBox>();
  if (!hurtBox || !hurtBox->IsEnabled() || !hurtBox->m_BossRaid) return {};
  return hurtBox;
}

}  // namespace clank
