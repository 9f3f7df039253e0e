#pragma once

#include <vector>

#include "core/framework/Behaviour.h"

namespace clank {

class BossRaid;
class BossRaidSkill;
class HurtBox;

/// A trigger on a skill's beam or strike. While enabled it hands each contact to its skill.
class BossRaidSkillAttackHitBox final : public Behaviour {
 public:
  void Init(BossRaidSkill& skill) { m_Skill = skill; }
  void SetEnableHitBox(bool isEnable) { m_IsEnabled = isEnable; }
  void OnTriggerEnter(Collider& other) override;

  Ref<BossRaidSkill> m_Skill;
  bool m_IsEnabled = false;
};

/// One of the boss's attacks: idle, a wind-up the player can read, the attack with its hit boxes on, and a short end.
/// The boss switches the skill's object on to start it and off once it has ended.
class BossRaidSkill : public Behaviour {
 public:
  static constexpr int kStateIdle = 0;
  static constexpr int kStateAnticipation = 1;
  static constexpr int kStateAttack = 2;
  static constexpr int kStateAttackEnded = 3;
  /// The most a hit may throw the robot, whatever the skill's own number.
  static constexpr float kMostKnockback = 50;

  void Init(BossRaid& bossOwner);
  void EndSkill();
  /// A hit box of this skill touched `other`.
  void OnHitBoxContact(const Collider& other);
  void SetEnableHitBox(bool isEnable);
  void EvaluateHitRefreshTime();
  void SetState(int stateIndex);
  void AddState(int addAmount);

  virtual void StartSkill();
  virtual void Tick() {}
  virtual void StateIdle0() {}
  virtual void StateAnticipation1() {}
  virtual void StateAttack2() {}
  virtual void StateAttackEnded3() {}
  virtual void EvaluateDamage(HurtBox& hurtBox);

  Ref<BossRaid> m_BossOwner;
  std::vector<Ref<BossRaidSkillAttackHitBox>> m_AttackHitBoxList;
  float m_Timer = 0;
  float m_StateTimer = 0;
  int m_State = kStateIdle;
  bool m_HasHit = false;
  float m_HasHitRefreshTimer = 0;
  float m_HasHitRefreshTime = 0.1f;
  float m_DamagePerHitDefault = 5000;
  float m_DamagePerHitOverride = 10000;
  float m_PercentDamagePerHitDefault = 1;
  float m_PercentDamagePerHitOverride = 5;
  float m_KnockbackAmountDefault = 200;
  float m_KnockbackAmountOverride = 2000;
  float m_DamagePerHit = 0;
  float m_PercentDamagePerHit = 0;
  float m_KnockbackAmount = 0;
  float m_StateIdleTime = 0.1f;
  float m_StateAnticipationTime = 1.3f;
  float m_StateAnticipationTimeOffset = -0.4f;
  float m_StateAttackTime = 3;
  float m_StateAttackTimeOffset = -0.5f;
  float m_StateEndTime = 0.1f;

 protected:
  void UseOverrideValues();

 private:
  void Update() override;
};

/// A beam from the head. The sweep across and the sweep from high to low differ only in the clips they play.
class BossRaidLaserSkill : public BossRaidSkill {
 public:
  void StartSkill() override;
  void Tick() override;
  void StateIdle0() override;
  void StateAnticipation1() override;
  void StateAttack2() override;
  void StateAttackEnded3() override;

  Ref<GameObject> m_LaserChargeVFX;
  Ref<GameObject> m_LaserVFX;
  Ref<GameObject> m_LaserBigVFX;

 protected:
  explicit BossRaidLaserSkill(int attackIndex) : m_AttackIndex(attackIndex) {}

 private:
  int m_AttackIndex;
};

/// The head turns aside and the beam sweeps across the arena.
class BossRaidSkill_LaserSweep final : public BossRaidLaserSkill {
 public:
  BossRaidSkill_LaserSweep() : BossRaidLaserSkill(1) {}
};

/// The head rears up and the beam comes down from high to the floor.
class BossRaidSkill_LaserSweepTopToBottom final : public BossRaidLaserSkill {
 public:
  BossRaidSkill_LaserSweepTopToBottom() : BossRaidLaserSkill(2) {}
};

/// Both wrists charge with the arms raised, and lightning strikes each of the strike positions in turn.
class BossRaidSkill_LightningWave final : public BossRaidSkill {
 public:
  static constexpr int kAttackIndex = 3;

  void StartSkill() override;
  void Tick() override;
  void StateIdle0() override;
  void StateAnticipation1() override;
  void StateAttack2() override;
  void StateAttackEnded3() override;

  Ref<GameObject> m_LightningStrikeGroup;
  Ref<GameObject> m_LightningChargeVFXL, m_LightningChargeVFXR;
  std::vector<Ref<GameObject>> m_StrikePositions;
  bool m_IsAttacking = false;
  float m_StrikeTimer = 0;
  float m_StrikeTime = 1;
  int m_StrikeIndex = 0;

 private:
  void ShowCharges(bool isShown);
};

}  // namespace clank
