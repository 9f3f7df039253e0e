/*
 * Drives the boss's attacks as a small state machine: each Update runs Tick, advances the timers
 * and calls the method of the current state, which moves on once m_StateTimer passes its limit.
 * Hit boxes report contacts to their skill, which turns them into damage, knockback, sound and
 * camera shake. Init must come before StartSkill, because the states use m_BossOwner unchecked.
 * EndSkill hands control back to the boss, which switches the skill's object off.
 */
#include "battle/raid/BossRaidSkill.h"

#include "battle/effects/PoolingManager.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/raid/BossRaid.h"
#include "battle/weapons/HurtBox.h"
#include "core/events/FightEvents.h"
#include "core/framework/CEventManager.h"
#include "engine/physics/Collider.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

constexpr float kHitShake = 0.1f;

void Show(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

void BossRaidSkillAttackHitBox::OnTriggerEnter(Collider& other) {
  if (m_IsEnabled && m_Skill) m_Skill->OnHitBoxContact(other);
}

void BossRaidSkill::Init(BossRaid& bossOwner) {
  m_BossOwner = bossOwner;
  for (const Ref<BossRaidSkillAttackHitBox>& hitBox : m_AttackHitBoxList) hitBox->Init(*this);
  Node().SetActive(false);
}

// Puts the default damage back, since a previous run may have ended on the override values.
void BossRaidSkill::StartSkill() {
  m_Timer = m_StateTimer = 0;
  m_State = kStateIdle;
  m_DamagePerHit = m_DamagePerHitDefault;
  m_PercentDamagePerHit = m_PercentDamagePerHitDefault;
  m_KnockbackAmount = m_KnockbackAmountDefault;
}

void BossRaidSkill::UseOverrideValues() {
  m_DamagePerHit = m_DamagePerHitOverride;
  m_PercentDamagePerHit = m_PercentDamagePerHitOverride;
  m_KnockbackAmount = m_KnockbackAmountOverride;
}

void BossRaidSkill::EndSkill() {
  m_Timer = m_StateTimer = 0;
  m_State = kStateIdle;
  if (m_BossOwner) m_BossOwner->SkillEnd();
}

void BossRaidSkill::SetEnableHitBox(bool isEnable) {
  for (const Ref<BossRaidSkillAttackHitBox>& hitBox : m_AttackHitBoxList) hitBox->SetEnableHitBox(isEnable);
}

// Restarting the state timer lets each state measure its limit from its own beginning; m_Timer
// runs on through the whole skill.
void BossRaidSkill::SetState(int stateIndex) {
  m_State = stateIndex;
  m_StateTimer = 0;
}

void BossRaidSkill::AddState(int addAmount) {
  SetState(m_State + addAmount);
}

// After a hit, further contacts are ignored until m_HasHitRefreshTime has passed, 0.1 seconds by
// default.
void BossRaidSkill::EvaluateHitRefreshTime() {
  if (!m_HasHit) return;
  m_HasHitRefreshTimer += Time::kDeltaTime;
  if (m_HasHitRefreshTimer < m_HasHitRefreshTime) return;
  m_HasHitRefreshTimer = 0;
  m_HasHit = false;
}

void BossRaidSkill::Update() {
  Tick();
  EvaluateHitRefreshTime();
  m_Timer += Time::kDeltaTime;
  m_StateTimer += Time::kDeltaTime;
  // One state method runs per frame, so a state set here first acts in the next frame. A number
  // outside the four states does nothing.
  switch (m_State) {
    case kStateIdle:
      return StateIdle0();
    case kStateAnticipation:
      return StateAnticipation1();
    case kStateAttack:
      return StateAttack2();
    case kStateAttackEnded:
      return StateAttackEnded3();
    default:
      return;
  }
}

// m_HasHit belongs to the skill and not to a hit box, so a beam that touches several body parts at
// once does its damage once.
void BossRaidSkill::OnHitBoxContact(const Collider& other) {
  if (!CGameMode::m_MatchStarted || CGameMode::m_IsMatchOver || m_HasHit) return;
  const Ref<HurtBox> hurtBox = other.Node().GetComponent<HurtBox>();
  if (!hurtBox || !hurtBox->IsEnabled() || !hurtBox->m_Owner || hurtBox->m_Owner->m_IsDead) return;
  EvaluateDamage(*hurtBox);
  m_HasHit = true;
}

void BossRaidSkill::EvaluateDamage(HurtBox& hurtBox) {
  const GameObject& bodyPart = hurtBox.Node();
  RobotCharacter& victim = *hurtBox.m_Owner;
  PoolingManager::ActivateObject(PoolObjectType::basicHitFX, bodyPart.Position(), bodyPart.Rotation());
  // The percentage is taken from the victim's full hit points, not from what is left. With 100,000
  // of them, the default values do 5000 + 1000 = 6000 and the overrides 10,000 + 5000 = 15,000.
  victim.ReceiveDamage(m_DamagePerHit + victim.m_HPMax * m_PercentDamagePerHit * 0.01f);
  // The cap comes before the weight: the default 200 and the override 2000 both become 50, so by
  // default they throw equally far.
  const float force = Clamp(m_KnockbackAmount, 0.0f, kMostKnockback) * victim.m_WeightPercent;
  // Only the x offset from the skill's object to the part that was hit counts, so the launch
  // direction has no height or depth.
  victim.m_Movement->LaunchCharacter({bodyPart.Position().x - Node().Position().x, 0, 0}, force, false);
  SoundManager::PlayAudio("SFX_DamageHit");
  SoundManager::PlayAudio("SFX_ProjectileHit");
  CEventManager::QueueEvent(CEventPlayer_ShakeCamera{kHitShake});
}

// The beams

void BossRaidLaserSkill::StartSkill() {
  // The charge effect is shown during the wind-up and hidden only here, at the next start.
  Show(m_LaserChargeVFX, false);
  Show(m_LaserVFX, false);
  BossRaidSkill::StartSkill();
}

// Keeps the beam on the head while the animation moves it. This also makes the head the point from
// which knockback is measured.
void BossRaidLaserSkill::Tick() {
  if (!m_BossOwner || !m_BossOwner->m_HeadMesh) return;
  const GameObject& origin = *m_BossOwner->m_HeadMesh;
  Node().SetPosition(origin.Position());
  Node().SetRotation(origin.Rotation());
}

void BossRaidLaserSkill::StateIdle0() {
  if (m_StateTimer <= m_StateIdleTime) return;
  m_BossOwner->PlayAttackAnimation(m_AttackIndex, 0);
  SetState(kStateAnticipation);
}

void BossRaidLaserSkill::StateAnticipation1() {
  if (m_StateTimer > m_StateAnticipationTime) {
    SetEnableHitBox(true);
    m_BossOwner->PlayAttackAnimation(m_AttackIndex, 1);
    Show(m_LaserVFX, true);
    return SetState(kStateAttack);
  }
  if (m_StateTimer > m_StateAnticipationTime + m_StateAnticipationTimeOffset) Show(m_LaserChargeVFX, true);
}

void BossRaidLaserSkill::StateAttack2() {
  if (m_StateTimer > m_StateAttackTime) {
    SetEnableHitBox(false);
    Show(m_LaserVFX, false);
    Show(m_LaserBigVFX, false);
    return SetState(kStateAttackEnded);
  }
  // By default the last half second, from 2.5 to 3, has the big beam and the override damage.
  if (m_StateTimer > m_StateAttackTime + m_StateAttackTimeOffset) {
    UseOverrideValues();
    Show(m_LaserBigVFX, true);
  }
}

void BossRaidLaserSkill::StateAttackEnded3() {
  if (m_StateTimer > m_StateEndTime) EndSkill();
}

// The lightning

void BossRaidSkill_LightningWave::ShowCharges(bool isShown) {
  Show(m_LightningChargeVFXL, isShown);
  Show(m_LightningChargeVFXR, isShown);
}

void BossRaidSkill_LightningWave::StartSkill() {
  m_StrikeIndex = 0;
  m_IsAttacking = false;
  Show(m_LightningStrikeGroup, false);
  ShowCharges(false);
  BossRaidSkill::StartSkill();
}

void BossRaidSkill_LightningWave::Tick() {
  if (!m_BossOwner) return;
  if (m_LightningChargeVFXL && m_BossOwner->m_LWristMesh) {
    m_LightningChargeVFXL->SetPosition(m_BossOwner->m_LWristMesh->Position());
  }
  if (m_LightningChargeVFXR && m_BossOwner->m_RWristMesh) {
    m_LightningChargeVFXR->SetPosition(m_BossOwner->m_RWristMesh->Position());
  }
}

void BossRaidSkill_LightningWave::StateIdle0() {
  if (m_StateTimer <= m_StateIdleTime) return;
  ShowCharges(true);
  m_BossOwner->PlayAttackAnimation(kAttackIndex, 0);
  SetState(kStateAnticipation);
}

void BossRaidSkill_LightningWave::StateAnticipation1() {
  if (m_StateTimer <= m_StateAnticipationTime) return;
  m_BossOwner->PlayAttackAnimation(kAttackIndex, 1);
  SetState(kStateAttack);
}

// Waits out m_StateAttackTime first, then works through m_StrikePositions, one per m_StrikeTime.
// After the last position the same time passes once more with the hit boxes still on, so that
// strike lasts as long as the others.
void BossRaidSkill_LightningWave::StateAttack2() {
  if (!m_IsAttacking) {
    if (m_StateTimer > m_StateAttackTime) m_IsAttacking = true;
    return;
  }
  m_StrikeTimer += Time::kDeltaTime;
  if (m_StrikeTimer <= m_StrikeTime) return;
  if (m_StrikeIndex < std::ssize(m_StrikePositions)) {
    if (m_LightningStrikeGroup) {
      // Off and on again, so that the strike's hit boxes touch what stands there anew.
      m_LightningStrikeGroup->SetActive(false);
      // Every entry of m_StrikePositions must be set, as it is used here without a check.
      m_LightningStrikeGroup->SetPosition(m_StrikePositions[m_StrikeIndex]->Position());
      m_LightningStrikeGroup->SetActive(true);
    }
    SetEnableHitBox(true);
    m_StrikeTimer = 0;
    ++m_StrikeIndex;
    return;
  }
  m_IsAttacking = false;
  SetEnableHitBox(false);
  SetState(kStateAttackEnded);
}

void BossRaidSkill_LightningWave::StateAttackEnded3() {
  if (m_StateTimer <= m_StateEndTime) return;
  ShowCharges(false);
  EndSkill();
}

}  // namespace clank
