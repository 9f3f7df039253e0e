#pragma once

#include "battle/weapons/Hits.h"
#include "core/framework/Behaviour.h"
#include "core/parts/BasePartDataStruct.h"

namespace clank {

class HurtBox;
class RobotCharacter;

/// A weapon on a fighter. A melee weapon hits when one of its triggers enters an enemy's hurt box, and the faster its
/// mount moves the harder. A ranged one fires on its own clock, and an energy shield swallows enemy shots.
class Weapon final : public Behaviour {
 public:
  /// Adds a weapon object below `parent`, ready for Init.
  static Weapon& Create(GameObject& parent);

  /// Fits the weapon to the mount `parent`, and gives it the part's model and stats.
  void Init(RobotCharacter& owner, GameObject& parent, const PartPtr& partData);
  /// For another player's robot, which brings its own numbers.
  void SetCustomDamage(int damage) { m_MinDamage = static_cast<float>(damage); }
  /// Sets the damage to a multiple of the part's.
  void EvaluateGigabotStat(float atkMultiplier);
  /// Puts out the charge effect, before the weapon drops with a broken limb.
  void PreparingToBeDestroyed();

  void OnTriggerEnter(Collider& other) override;

  EWeaponType m_WeaponType = EWeaponType::None;
  /// The damage of a hit, or what an energy shield can still absorb.
  float m_MinDamage = 0;
  float m_MaxDamage = 0;

 private:
  void Start() override;
  void Update() override;

  float BlowFactor() const;
  void StrikeBoss(const HurtBox& bossPart);
  void EvaluateProjectileFire();
  void Fire();
  void ShowCharge(float scale);
  void Strike(RobotCharacter& victim, const GameObject& bodyPart);
  void EvaluateENShield(const Collider& other);
  bool IsRanged() const { return m_WeaponType == EWeaponType::Projectile; }

  Ref<RobotCharacter> m_Owner;
  PartPtr m_PartData;
  Ref<GameObject> m_Mount;
  Ref<GameObject> m_Model;
  EElementType m_ElementType = EElementType::Neutral;
  float m_ElementDamage = 0;
  float m_InitMinDamage = 0;
  float m_InitMaxDamage = 0;
  float m_Weight = 0;
  float m_KnockbackForce = 0;
  float m_CameraShakeMultiplier = 1;

  Vec3 m_LastPos{0};
  /// A measure of the swing: the weight counts as well as the distance moved in the last frame.
  float m_Speed = 0;
  HitCoolDown m_CoolDown;

  float m_ProjectileFireTimer = 0;
  /// Empty for a weapon without a charge effect.
  Ref<GameObject> m_ChargeFXTransform;
};

}  // namespace clank
