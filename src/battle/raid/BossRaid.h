#pragma once

#include <vector>

#include "core/events/FightEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/PartEnums.h"

namespace clank {

class Animator;
class BossRaidSkill;
class HPBar;

/// The raid's giant. It takes every ordinary hit as at least 800,000 and at most 1,200,000 of its two billion hit
/// points, burns, bursts with shock, turns its head after the player's robot and starts one of its skills every few
/// seconds. Ten seconds after it falls, the raid is won.
class BossRaid final : public Behaviour {
 public:
  static constexpr int kLeastHit = 800'000;
  static constexpr int kMostHit = 1'200'000;
  static constexpr float kDeathExplosionTime = 3;
  static constexpr float kFinalExplosionTime = 7;
  static constexpr float kWinTime = 10;

  void ReceiveDamage(float damage, bool isShock);
  void ReceiveElementalDamage(EElementType elementType, float elementDamage, float weaponDamage);

  void SkillActivate(int index);
  void SkillEnd();
  void PlayAttackAnimation(int index, int subAtkIndex);
  void OnRobotDestroyed();
  void EvaluateDebuffModifier();
  void OnBoosted() { m_IsPlayerBoosted = true; }

  Ref<BossRaidSkill> m_CurrentSkill;
  std::vector<Ref<BossRaidSkill>> m_SkillList;
  float m_AttackTimer = 0;
  float m_AttackTimerMax = 5;
  int m_MaxHp = 2'000'000'000;
  int m_CurrentHp = 2'000'000'000;
  /// Saturates: late shock bursts on a nearly full bar would carry it past the largest int.
  int m_TotalDamageDealt = 0;
  int m_HPPercentDealt = 0;
  Ref<HPBar> m_HPBar;
  bool m_IsDead = false;
  float m_DeadTimer = 0;
  Ref<Animator> m_Animator;
  Ref<GameObject> m_Head;
  Ref<GameObject> m_HeadMesh;
  Ref<GameObject> m_LWristMesh, m_RWristMesh;
  Ref<GameObject> m_HitBoxPos;
  Ref<GameObject> m_DeadVFX_Grp, m_DeadExplosionFX, m_FinalExplosionFX;
  Ref<GameObject> m_FadeToWhiteUI;
  Quat m_RotationOffset = kNoRotation;
  Quat m_LookRotation = kNoRotation;
  Quat m_CurrentLookRotation = kNoRotation;
  float m_HeadRotationBaseSpeed = 5;
  float m_HeadRotationCurrentSpeed = 5;
  int m_RandomRotationSpeed = 0;
  bool m_IsPlayerBoosted = false;
  float m_IsPlayerBoostedTimer = 0;
  float m_TimeBeforeTurn = 0.2f;
  bool m_FollowPlayer = true;
  float m_DebuffSlowTotal = 0;
  float m_DebuffSlowModifier = 1;
  float m_DebuffBurnTotal = 0;
  float m_DebuffBurnTimer = 0;
  float m_DebuffBurnDecayTimer = 0;
  float m_DebuffBurnMinDecay = 0;
  float m_DebuffShockTotal = 0;
  int m_ShockTriggeredAmount = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void CPlayer_OnBoostForward(const CEventPlayer_BoostForward& event);
  void CPlayer_OnBoostBackward(const CEventPlayer_BoostBackward& event);
  void CPlayer_OnBoostUpward(const CEventPlayer_BoostUpward& event);

  void ChooseSkill();
  void WatchBoost();
  void TurnHead();
  void Burn();
  TimedStep DelayEndMatch();
};

}  // namespace clank
