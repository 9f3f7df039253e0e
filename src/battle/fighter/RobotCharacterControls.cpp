/*
 * Drives a robot during the match from touches, the computer's decisions and passing time.
 * StartMatch must come first, as Update does nothing until m_GameStarted is set, and it stops
 * again at m_GameEnded. Each frame refills the booster, applies ice and fire, lets the computer
 * move and then runs either the automatic chip cycle or the manual attack, which share
 * m_ChipTimer. The boosts started here all spend their charge through PayForBoost.
 */
#include "battle/display/HPBar.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/events/FightEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Input.h"
#include "engine/scene/Random.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

constexpr float kBoostCost = 100;
// Slightly less than the cost, so a boost at 95 leaves a charge of -5 for the refill to make good.
constexpr float kLeastChargeToBoost = 95;
// Multiplied by m_BoosterRefillRate: a rate of 0.4 brings 100 a second, the price of one boost.
constexpr float kFullRefillPerSecond = 250;
constexpr float kDoubleTapTime = 0.25f;
constexpr float kChipAttackTime = 1;
constexpr std::array kChipSlots{&MachineStruct::m_Chip, &MachineStruct::m_Chip2, &MachineStruct::m_Chip3};

}  // namespace

void RobotCharacter::StartMatch() {
  if (IsManualMode()) m_Animator->SetLayerWeight(kChipLayer, 0);
  m_HasReleasedTouch = true;
  // Holds the robot on the other side, even when this one is the player's.
  m_PlayerTransform = m_IsPlayer ? CGameMode::m_EnemyTransform : CGameMode::m_PlayerTransform;
  m_AiTime = Random::Float(0.3f, 1);
  InitChipAttackPattern();
  m_GameStarted = true;
}

void RobotCharacter::Update() {
  if (m_GameEnded || !m_GameStarted) return;
  if (Input::WasPointerReleased()) OnTouchReleased();
  m_Timer += Time::kDeltaTime;
  RefillBooster();
  EvaluateDebuffModifier();
  EvaluateAIMove();
  CheckDPS();

  // Also keeps CycleChips from taking a modulo by 0 slots.
  if (!m_HaveChipSlot) return;
  if (IsManualMode()) {
    RunManualAttack();
  } else if (!m_HeadJointBroken) {
    CycleChips();
  }
}

void RobotCharacter::OnTouchReleased() {
  if (!m_IsPlayer || m_Movement->m_IsAI || !m_GameStarted || m_GameEnded) return;
  m_HasReleasedTouch = true;
  if (IsManualMode()) m_Movement->OnReleaseButton();
}

bool RobotCharacter::IsFacingLeft() const {
  return m_Movement->IsFacingLeft();
}

// The booster

void RobotCharacter::RefillBooster() {
  if (m_IsDead) return;
  // Each boost restarts this wait, and the charge stands still until it is over.
  if (!m_CanRefill) {
    m_CanRefillTimer += Time::kDeltaTime;
    if (m_CanRefillTimer < m_CanRefillTime) return;
    m_CanRefillTimer = 0;
    m_CanRefill = true;
  }
  if (m_Booster >= m_BoosterMax) return;

  m_Booster += Time::kDeltaTime * m_BoosterRefillRate * kFullRefillPerSecond;
  if (m_Booster >= m_BoosterMax) {
    m_Booster = m_BoosterMax;
    // Sent once per refill, because a full booster returns at the test above on the next frame.
    if (m_IsPlayer) CEventManager::QueueEvent(CEventPlayer_CanBoost{true});
  }
  ShowBooster();
}

void RobotCharacter::ShowBooster() {
  m_BoosterBar->UpdateHP(m_Booster, m_BoosterMax);
}

bool RobotCharacter::PayForBoost() {
  if (m_Booster < kLeastChargeToBoost) return false;
  m_Booster -= kBoostCost;
  ShowBooster();
  m_CanRefill = false;
  m_CanRefillTimer = 0;
  if (m_IsPlayer) CEventManager::QueueEvent(CEventPlayer_CanBoost{false});
  SoundManager::PlayAudio("SFX_Booster");
  return true;
}

void RobotCharacter::OnPressBoostUpButton() {
  // PayForBoost stands last, so no charge is spent when another condition refuses the boost.
  if (!m_GameStarted || m_GameEnded || (m_IsPlayer && !m_HasReleasedTouch) || !PayForBoost()) return;
  m_Animator->SetTrigger("BoostedUp");
  m_Animator->ResetTrigger("OnLanded");
  m_Movement->BoostUp();
}

void RobotCharacter::OnPressSideButton(bool isLeft) {
  if (!m_GameStarted || m_GameEnded) return;
  if (IsManualMode()) {
    // Compared before the press is stored, or each press would match itself. Left at 3.0 s and
    // again at 3.2 s boosts; right at 3.2 s would only move the robot.
    const bool isDoubleTap = m_Timer - m_LastLPressTime < kDoubleTapTime && m_IsPressedLBoostButton == isLeft;
    m_LastLPressTime = m_Timer;
    m_IsPressedLBoostButton = isLeft;
    isLeft ? m_Movement->OnPressLeftButton() : m_Movement->OnPressRightButton();
    if (!isDoubleTap) return;
  }
  if (!PayForBoost()) return;
  isLeft == IsFacingLeft() ? m_Movement->BoostForward() : m_Movement->BoostBackward();
  m_Animator->SetTrigger("BoostedLeftRight");
}

void RobotCharacter::OnPressLeftScreen() {
  if (PayForBoost()) m_Movement->BoostUp();
}

void RobotCharacter::OnPressRightScreen() {
  if (PayForBoost()) m_Movement->BoostForward();
}

// Chips

EChip RobotCharacter::ChipIn(int slot) const {
  const PartPtr& chip = m_Machine.*kChipSlots.at(slot);
  return chip ? chip->m_ChipIndex : EChip::None;
}

bool RobotCharacter::TakeChip(int slot) {
  // An empty slot changes nothing, so the robot keeps the chip it had.
  if (ChipIn(slot) == EChip::None) return false;
  m_CurrentChipIndex = ChipIn(slot);
  m_CurrentChipCycleIndex = slot;
  return true;
}

void RobotCharacter::InitChipAttackPattern() {
  for (int slot = 0; slot < std::ssize(kChipSlots); ++slot) {
    if (TakeChip(slot)) break;
  }
  m_Animator->SetInteger("AtkChipIndex", static_cast<int>(m_CurrentChipIndex));
  ShowChipNumber();
}

bool RobotCharacter::ChipSecondHasPassed() {
  // Ice stretches the second: at a modifier of 0.5 it lasts 2 s.
  m_ChipTimer += Time::kDeltaTime * m_DebuffSlowModifier;
  if (m_ChipTimer < kChipAttackTime) return false;
  m_ChipTimer = 0;
  return true;
}

void RobotCharacter::CycleChips() {
  if (!ChipSecondHasPassed()) return;
  // The host deals all damage online, so it must cycle the guest's chips too.
  if (!m_IsPlayer && !m_Movement->m_IsAI && !GameInstance::m_IsOnlinePlay) return;

  const int slotCount = ChipSlotCount();
  m_CurrentChipCycleIndex = (m_CurrentChipCycleIndex + 1) % slotCount;
  // Empty slots are passed over up to the last one; only the player's robot also looks round the corner at the first.
  const int looks = slotCount - m_CurrentChipCycleIndex + (m_IsPlayer ? 1 : 0);
  // With chips in slots 0 and 1 of three, the player's robot moves on from 1 to 2, finds it empty
  // and takes 0 with its second look. The limit also ends the search when every slot is empty.
  for (int look = 0; look < looks && !TakeChip(m_CurrentChipCycleIndex); ++look) {
    m_CurrentChipCycleIndex = (m_CurrentChipCycleIndex + 1) % slotCount;
  }
  PlayCurrentChip();
}

void RobotCharacter::PlayCurrentChip() {
  // Stores the current chip and compares it with the one before; the same chip again keeps its
  // animation running.
  if (std::exchange(m_LastChipIndex, m_CurrentChipIndex) == m_CurrentChipIndex) return;
  m_Animator->CrossFade("None", 0);
  m_Animator->SetInteger("AtkChipIndex", static_cast<int>(m_CurrentChipIndex));
}

void RobotCharacter::ShowChipNumber() const {
  if (!IsManualMode()) return;
  CEventManager::QueueEvent(
      CEventPlayer_UpdateText{ETextType::CurrentChipIndex, std::to_string(m_CurrentChipCycleIndex + 1)});
}

void RobotCharacter::OnPressSwitchChipButton() {
  if (ChipSlotCount() <= 0) return;
  m_CurrentChipCycleIndex = (m_CurrentChipCycleIndex + 1) % ChipSlotCount();
  // An empty slot keeps the old chip, yet the number shown still moves on.
  TakeChip(m_CurrentChipCycleIndex);
  PlayCurrentChip();
  ShowChipNumber();
}

void RobotCharacter::OnPressAttackButton() {
  m_Animator->SetLayerWeight(kChipLayer, 1);
  m_AttackButtonPressed = true;
  // Pressing again during an attack starts its second afresh.
  m_ChipTimer = 0;
}

void RobotCharacter::RunManualAttack() {
  if (!m_AttackButtonPressed || !ChipSecondHasPassed()) return;
  m_AttackButtonPressed = false;
  // Lowers the layer that the press raised, so manual chips show only while an attack lasts.
  m_Animator->SetLayerWeight(kChipLayer, 0);
}

}  // namespace clank
