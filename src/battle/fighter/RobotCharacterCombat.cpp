/*
 * Turns damage into lost HP, broken joints and finally the robot's destruction. Shock bursts and
 * burn ticks pass through ReceiveDamage like any other damage, so the same rules for practice,
 * beginners, smoke and breaking apply to them. Online the host alone reckons damage, while
 * ClientUpdateHP takes over a given HP value. m_IsDead is raised once and closes the paths that
 * hurt the robot. Ice, fire and shock gather in totals of their own, of which ice slows the robot
 * and fire burns it as the frames pass.
 */
#include <algorithm>

#include "battle/display/HPBar.h"
#include "battle/effects/PoolingManager.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/rig/RobotTankLegLogic.h"
#include "battle/weapons/HurtBox.h"
#include "battle/weapons/Weapon.h"
#include "core/app/GameInstance.h"
#include "core/events/FightEvents.h"
#include "core/fights/FightTypes.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Random.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

/// Up to this rank the player takes less damage and deals more.
constexpr int kLastBeginnerRank = 2;
// A blow of 20 costs a beginner 10 and the beginner's opponent 30.
constexpr float kBeginnerDamageTaken = 0.5f;
constexpr float kBeginnerDamageDealt = 1.5f;

// Shares of the full HP.
constexpr float kSmokeBelow = 0.6f;
constexpr float kBreakableBelow = 0.9f;
constexpr float kTriumphAbove = 0.8f;

// A joint breaks when a roll of 0 to 99 reaches the share of HP left times its toughness.
constexpr float kMostHeadToughness = 15000;
// An arm can't break until the HP falls below a quarter. At 10 % the threshold is 40, which 60 of
// the 100 rolls reach.
constexpr float kArmToughness = 400;
// The body holds until under a tenth of the HP; at 5 % half of the rolls reach the threshold of
// 50.
constexpr float kBodyToughness = 1000;

constexpr float kBurnTickTime = 0.25f;
constexpr float kBurnDecayTime = 1;
constexpr float kBurnDecayShare = 0.35f;
constexpr float kBurnFannedByBoost = 0.2f;
constexpr float kIceShedByBoost = 0.6f;

constexpr float kExplosionDelay = 1;
constexpr float kExplosionShake = 0.25f;
constexpr float kWinPoseDelay = 1;
constexpr int kBestWinPose = 3;

void ShowEffect(PoolObjectType effect, const RobotCharacter& robot) {
  PoolingManager::ActivateObject(effect, robot.m_CoreMesh->Position(), kNoRotation);
}

bool RollReaches(float threshold) {
  return threshold <= static_cast<float>(Random::Int(0, 99));
}

}  // namespace

bool RobotCharacter::CanBeHurt() const {
  return !m_IsDead && (!GameInstance::m_IsOnlinePlay || GameInstance::m_IsServerHost);
}

void RobotCharacter::ReceiveDamage(float damage) {
  if (!CanBeHurt()) return;
  if (m_IsTrainingbot) return CountPracticeDamage(damage);
  // A beginner's help is the host's rank alone online, which would favour a new host over the other player.
  if (CPlayerData::m_PlayerRank <= kLastBeginnerRank && !GameInstance::m_IsOnlinePlay)
    damage *= m_IsPlayer ? kBeginnerDamageTaken : kBeginnerDamageDealt;

  m_HP -= damage;
  // The comparison comes first, so the flag is raised only when the HP is below 60 %. From then on
  // the exchange returns true and the smoke is not started again.
  if (m_HP < m_HPMax * kSmokeBelow && !std::exchange(m_IsAtCriticalHP, true)) m_SmokingVFX->SetActive(true);
  // Has to precede OnRobotDestroyed, as it does nothing for a dead robot. A fatal blow leaves a
  // share of 0 or less, which every roll reaches, so the joints that still hold break with it.
  if (m_HP < m_HPMax * kBreakableBelow) EvaluatePartBroken();
  if (m_HP <= 0) OnRobotDestroyed();
  // Comes last so that the bar shows the 0 set by OnRobotDestroyed and not a negative rest.
  m_HPBar->UpdateHP(m_HP, m_HPMax);
}

void RobotCharacter::ClientUpdateHP(float hp) {
  if (m_IsDead) return;
  // The value is taken as it comes, with no beginner's factor and no roll for joints.
  m_HP = hp;
  if (!m_IsAtCriticalHP && hp < m_HPMax * kSmokeBelow) {
    m_IsAtCriticalHP = true;
    m_SmokingVFX->SetActive(true);
  }
  if (m_HP <= 0) OnRobotDestroyed();
  m_HPBar->UpdateHP(m_HP, m_HPMax);
}

void RobotCharacter::CheckDPS() {
  m_TrainingDPSTimer += Time::kDeltaTime;
}

void RobotCharacter::CountPracticeDamage(float damage) {
  // m_TrainingDPS holds a sum and becomes a rate only by the division: 300 damage in 12 s shows
  // 25. The timer grows in Update, and the test avoids dividing by 0 before its first step.
  m_TrainingDPS += damage;
  m_TrainingTotalDamage += damage;
  m_HPBar->UpdateHP(m_TrainingTotalDamage, m_TrainingTotalDamage, "Total : ");
  m_HPBar->UpdateAtkPowerText(m_TrainingDPSTimer > 0 ? TruncateToInt(m_TrainingDPS / m_TrainingDPSTimer) : 0, "DPS : ");
}

// Elements

void RobotCharacter::ReceiveElementalDamage(EElementType elementType, float elementDamage, float weaponDamage) {
  if (!CanBeHurt()) return;
  switch (elementType) {
    case EElementType::Ice:
      m_DebuffSlowTotal = Clamp01(m_DebuffSlowTotal + elementDamage);
      return ShowEffect(PoolObjectType::freezeHitFX, *this);
    case EElementType::Fire:
      // A stronger weapon lights a hotter fire: 0.2 from a weapon of 30 adds 6 to the damage of
      // each tick.
      m_DebuffBurnTotal += elementDamage * weaponDamage;
      return;
    case EElementType::Shock:
      // A burst needs a sum of 1 and drops the surplus: 0.9 plus 0.3 starts again from 0, not 0.2.
      m_DebuffShockTotal += elementDamage;
      if (m_DebuffShockTotal < 1) return ShowEffect(PoolObjectType::shockHitFX, *this);
      // Each burst of a fight takes less: 10, 8, 6, 4, 2 and then 1 % of the full HP.
      m_DebuffShockTotal = 0;
      ReceiveDamage(Clamp(0.1f - 0.02f * static_cast<float>(m_ShockTriggeredAmount++), 0.01f, 0.1f) * m_HPMax);
      return ShowEffect(PoolObjectType::shockBurstFX, *this);
    case EElementType::Neutral:
      return;
  }
}

void RobotCharacter::EvaluateDebuffModifier() {
  // Even full ice leaves a tenth of the speed: a total of 0.7 gives 0.3, and 1 gives 0.1. The same
  // factor slows the chip timer.
  m_DebuffSlowModifier = Clamp(1 - m_DebuffSlowTotal, 0.1f, 1.0f);
  m_Animator->SetSpeed(m_DebuffSlowModifier);
  m_Animator->SetLayerWeight(kFrostLayer, m_DebuffSlowModifier);
  m_Movement->m_DebuffSlowModifier = m_DebuffSlowModifier;
  if (m_DebuffBurnTotal > 0) Burn();
}

void RobotCharacter::Burn() {
  m_DebuffBurnTimer += Time::kDeltaTime;
  if (m_DebuffBurnTimer >= kBurnTickTime) {
    // Starts again from 0 whatever the overshoot, so a long frame costs one tick at most.
    m_DebuffBurnTimer = 0;
    ReceiveDamage(m_DebuffBurnTotal);
    ShowEffect(PoolObjectType::flameHitFX, *this);
  }

  m_DebuffBurnDecayTimer += Time::kDeltaTime;
  if (m_DebuffBurnDecayTimer < kBurnDecayTime) return;
  m_DebuffBurnDecayTimer = 0;
  // The steps never shrink, so a fire does go out.
  m_DebuffBurnMinDecay = std::max(m_DebuffBurnMinDecay, m_DebuffBurnTotal * kBurnDecayShare);
  // A total of 10 falls by 3.5 to 6.5, by 3.5 again to 3, and goes out at the third step. Taking
  // 35 % of the rest each time would only creep towards 0.
  m_DebuffBurnTotal -= m_DebuffBurnMinDecay;
  // Clearing the step as well lets the next fire begin with its own 35 %.
  if (m_DebuffBurnTotal <= 0) m_DebuffBurnTotal = m_DebuffBurnMinDecay = 0;
}

void RobotCharacter::OnCharacterBoosted() {
  // A boost helps against ice but feeds a fire: a slow total of 0.7 drops to 0.1, while a burn of
  // 10 grows to 12.
  m_DebuffSlowTotal = Clamp01(m_DebuffSlowTotal - kIceShedByBoost);
  m_DebuffBurnTotal += m_DebuffBurnTotal * kBurnFannedByBoost;
  if (m_IsPlayer) ++CPlayerData::m_BoostTotalAmount;
}

// Breaking

void RobotCharacter::EvaluatePartBroken() {
  if (m_IsDead) return;
  const float ratio = m_HPMax > 0 ? m_HP / m_HPMax : 0;
  if (!m_HeadJointBroken) {
    // The head's threshold is itself drawn between 0 and the share times 15000. It can therefore
    // come off at any HP below 90 %, though seldom: about 1 time in 150 at half HP, 1 in 3 at 1 %.
    const int roll = Random::Int(0, 99);
    if (roll >= TruncateToInt(Random::Float(0, ratio * kMostHeadToughness))) BreakJoint(kHeadJoint);
  }
  if (!m_LArmJointBroken && RollReaches(ratio * kArmToughness)) BreakJoint(kLeftArmJoint);
  if (!m_RArmJointBroken && RollReaches(ratio * kArmToughness)) BreakJoint(kRightArmJoint);

  // Read after the rolls above, so the body can go in the same call as the last limb. Losing it
  // destroys the robot whatever HP is left.
  const bool isStripped = m_HeadJointBroken && m_LArmJointBroken && m_RArmJointBroken;
  if (isStripped && !m_BodyJointBroken && RollReaches(ratio * kBodyToughness)) {
    m_BodyJointBroken = true;
    TearOff(*m_BodyJoint);
    OnRobotDestroyed();
  }
}

void RobotCharacter::BreakJoint(int jointIndex) {
  if (jointIndex < kHeadJoint || jointIndex > kRightArmJoint) return;
  // The joint constants index both arrays, so these must keep the order head, left arm, right arm.
  const std::array isBroken{&m_HeadJointBroken, &m_LArmJointBroken, &m_RArmJointBroken};
  if (std::exchange(*isBroken[jointIndex], true)) return;

  TearOff(*std::array{m_HeadJoint, m_LArmJoint, m_RArmJoint}[jointIndex]);
  // Update stops cycling chips once the head is gone, so the chip animation is reset here. Manual
  // attacks go on without a head.
  if (jointIndex == kHeadJoint && !IsManualMode()) {
    m_Animator->SetTrigger("ResetAnim");
    m_Animator->SetInteger("AtkChipIndex", 0);
  }
}

void RobotCharacter::TearOff(GameObject& joint) {
  m_BodyDriver->BreakJoint(joint);
  DestroyAllChildComponent(joint);
}

void RobotCharacter::DestroyAllChildComponent(GameObject& targetJoint) {
  for (const Ref<HurtBox>& hurtBox : targetJoint.GetComponentsInChildren<HurtBox>()) hurtBox->Destroy();
  for (const Ref<Weapon>& weapon : targetJoint.GetComponentsInChildren<Weapon>()) {
    weapon->PreparingToBeDestroyed();
    weapon->Destroy();
  }
}

// The end

void RobotCharacter::OnRobotDestroyed() {
  // One fatal blow can arrive here twice, from the broken body and from ReceiveDamage. Only the
  // first call passes, so the robot enters the destroyed list once.
  if (std::exchange(m_IsDead, true)) return;
  m_HP = 0;
  m_Movement->StopMovement();
  m_Mesh->GetComponent<CharacterController>()->SetEnabled(false);
  ResetBodyDriverWeight();
  if (Node().IsActiveInHierarchy()) StartStep(DelayPlayExplodeFX());
  for (const Ref<HurtBox>& hurtBox : m_HurtBoxList) {
    // Boxes under torn joints were destroyed earlier but keep their entries in the list, hence the
    // test.
    if (hurtBox) hurtBox->SetEnabled(false);
  }
  CGameMode::AddToRobotDestroyedList(*this);
  m_CharacterRing->SetActive(false);
  if (m_TankLeg) m_TankLeg->OnRobotDestroyed();
}

TimedStep RobotCharacter::DelayPlayExplodeFX() {
  co_await Wait(kExplosionDelay);
  ShowEffect(PoolObjectType::robotDestroyedExplosionFX, *this);
  m_CoreMesh->SetActive(false);
  HideMesh();
  SoundManager::PlayAudio("SFX_Explosion1");
  m_SmokingVFX->SetActive(false);
}

void RobotCharacter::HideMesh() {
  CEventManager::QueueEvent(CEventPlayer_ShakeCamera{kExplosionShake});
  m_BodyDriver->Node().SetActive(false);
  m_Mesh->SetActive(false);
  m_NameText->Node().SetActive(false);
}

void RobotCharacter::OnWin() {
  m_GameEnded = true;
  m_CharacterRing->SetActive(false);
  m_Movement->StopMovement();
  // Undoes the slowing by ice. Update stops once m_GameEnded is set, so the slow modifier is not
  // applied again.
  m_Animator->SetSpeed(1);
  m_Animator->SetLayerWeight(kChipLayer, 0);
  if (Node().IsActiveInHierarchy()) StartStep(PlayWinAnim());
}

TimedStep RobotCharacter::PlayWinAnim() {
  co_await Wait(kWinPoseDelay);
  m_Mesh->SetRotation(Euler(0, CharacterMovement::kFacingRight, 0));
  // A winner who is hardly scratched mostly shows off with the best pose.
  const int pose = Random::Int(0, m_HP > m_HPMax * kTriumphAbove ? 2 * kBestWinPose : kBestWinPose);
  // Above 80 % HP the draw runs from 0 to 6, and 3 to 6 all count as 3, a chance of 4 in 7;
  // otherwise it is 1 in 4.
  m_Animator->SetInteger("WinIndex", std::min(pose, kBestWinPose));
  m_Animator->SetTrigger("Win");
}

void RobotCharacter::OnLose() {
  m_GameEnded = true;
  m_CharacterRing->SetActive(false);
  if (!m_IsPlayer) return;
  if (FightTypes::Current().payout == EPayout::QuickFight) CPlayerData::SetWinStreak(0);
}

void RobotCharacter::OnLanded() {
  m_Animator->SetTrigger("OnLanded");
}

void RobotCharacter::ResetBodyDriverWeight() {
  m_BodyDriver->Collapse();
}

void RobotCharacter::ResetBodyDriver() {
  if (Node().IsActiveInHierarchy()) StartStep(ResetBodyDriverDelay());
}

TimedStep RobotCharacter::ResetBodyDriverDelay() {
  m_BodyDriver->SetMode(ERagdollMode::Disabled);
  co_await NextFrame();
  m_BodyDriver->SetMode(ERagdollMode::Active);
}

}  // namespace clank
