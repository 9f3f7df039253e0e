// In the Chip group the robot shows the attack of each of its chips in turn.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/slots/EquipSlots.h"

namespace clank {
namespace {

constexpr int kAttackLayer = 1;
constexpr float kSecondsPerChip = 1;

int ChipSlotAmount(const MachineStruct& machine) {
  // Zero without a head. A head with more slots than kChipSlots lists is capped, so
  // kChipSlots.at() stays in range.
  return machine.m_Head ? std::min<int>(machine.m_Head->GetChipSlotAmount(), kChipSlots.size()) : 0;
}

}  // namespace

void InventoryMainUI::ResetChipPreview() {
  const int slots = ChipSlotAmount(Machine());
  for (int i = 0; i < std::ssize(kChipSlots); ++i) Find("chipCover" + std::to_string(i + 1))->SetActive(i >= slots);

  const bool hasChip = std::ranges::any_of(kChipSlots, [this](EPartSlot slot) { return IsRealPart(Equipped(slot)); });
  m_EvaluateRobotAnim = m_CurrentInventoryGroupIndex == EInventoryIndex::Chip && slots > 0 && hasChip;
  // A full timer and an index of -1 make the next EvaluateSwitchChipAnim act at once, starting
  // from slot 0.
  m_ChipTimer = kSecondsPerChip;
  m_CurrentChipCycleIndex = -1;
  m_LastChipIndex = -1;
  m_RobotAnimator->SetLayerWeight(kAttackLayer, m_EvaluateRobotAnim ? 1 : 0);
  if (m_EvaluateRobotAnim) return m_RobotAnimator->ResetTrigger("ResetAnim");
  m_RobotAnimator->SetInteger("AtkChipIndex", 0);
  m_RobotAnimator->SetTrigger("ResetAnim");
}

void InventoryMainUI::EvaluateSwitchChipAnim() {
  m_ChipTimer += Time::kDeltaTime;
  if (m_ChipTimer < kSecondsPerChip) return;
  m_ChipTimer = 0;

  const int slots = ChipSlotAmount(Machine());
  // Steps past empty slots, trying each at most once. With 3 slots and a chip only in the second,
  // index 0 is skipped and 1 is shown; a second later 2 and 0 are skipped and 1 comes up again.
  for (int tried = 0; tried < slots; ++tried) {
    m_CurrentChipCycleIndex = (m_CurrentChipCycleIndex + 1) % slots;
    const PartPtr& chip = Equipped(kChipSlots.at(m_CurrentChipCycleIndex));
    if (!IsRealPart(chip)) continue;
    // exchange returns the model shown before, so a chip of the same model does not start the
    // animation afresh.
    if (std::exchange(m_LastChipIndex, chip->ModelIndex()) != chip->ModelIndex()) {
      m_RobotAnimator->CrossFade("None", 0);
      m_RobotAnimator->SetInteger("AtkChipIndex", m_LastChipIndex);
    }
    return;
  }
}

}  // namespace clank
