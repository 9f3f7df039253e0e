// The robot's totals, and what a dragged part would make of them.

#include "core/events/ProfileEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/slots/EquipSlots.h"

namespace clank {

// Swaps the part in on a copy of the robot's struct, so the equipped set stays as it is. A part
// whose type isn't the slot's kind is left out and the robot comes back as it was, which makes
// every difference zero. A weapon fits RWeapon, for instance, because that slot's kind is Weapon.
MachineStruct InventoryMainUI::MachineWith(const PartPtr& partData, EPartSlot slot) const {
  MachineStruct machine = Machine();
  if (const EquipSlot* place = FindEquipSlot(slot); place && place->kind == partData->m_PartType)
    machine.*place->part = partData;
  return machine;
}

// A total of exactly 0 is still enough. A part that doesn't fit the slot is judged by the robot's
// present energy.
bool InventoryMainUI::HasEnoughEnergyToEquip(const PartPtr& partData, EPartSlot slot) const {
  return MachineWith(partData, slot).GetEnergyTotal() >= 0;
}

void InventoryMainUI::EvaluatePartsStatDifference(const PartPtr& partData, EPartSlot slot) {
  MachineStruct newMachine = MachineWith(partData, slot);
  const MachineStatStruct after = newMachine.GetMachineStat();
  // Last, because a total leaves its robot's tuning in the weapons, which the two share.
  const MachineStatStruct before = Machine().GetMachineStat();
  SetStatDifferenceText({after.m_HP - before.m_HP, after.m_AtkPower - before.m_AtkPower,
                         after.m_Energy - before.m_Energy, after.m_EnergyMax - before.m_EnergyMax,
                         newMachine.GetWeightTotal() - Machine().GetWeightTotal()});
}

// Adds the differences to the totals in CPlayerData, so an empty delta shows the plain totals
// again.
void InventoryMainUI::SetStatDifferenceText(const MachineStatStruct& delta) {
  const Ref<GameObject> totals = Find("totals");
  // `gain` only picks the tint, apart from the text, so that a rise can also count as a loss.
  const auto show = [&totals](const char* name, std::string text, int gain) {
    const Ref<Label> label = totals->Find<Label>(name);
    label->SetText(std::move(text));
    label->SetTint(Theme::ColorOf(gain > 0 ? "good" : gain < 0 ? "danger" : "text"));
  };
  const int weight = CPlayerData::m_Weight + delta.m_Weight;
  // Speed follows from weight alone, so it is worked out anew only when the weight changes.
  const int speed = delta.m_Weight == 0 ? CPlayerData::m_Speed : InventoryBase::SpeedForWeight(weight);
  show("totalHP", FormatThousands(CPlayerData::m_HP + delta.m_HP), delta.m_HP);
  show("totalAttack", FormatThousands(CPlayerData::m_AtkPower + delta.m_AtkPower), delta.m_AtkPower);
  show("totalEnergy", std::to_string(CPlayerData::m_Energy + delta.m_Energy), delta.m_Energy);
  show("totalEnergyMax", std::to_string(CPlayerData::m_EnergyMax + delta.m_EnergyMax), delta.m_EnergyMax);
  // Weight is negated because more of it is worse: a part 5 heavier gives a gain of -5 and the
  // danger tint, for the speed too.
  show("totalWeight", std::to_string(weight), -delta.m_Weight);
  show("totalSpeed", CPlayerData::SpeedIntToText(speed), -delta.m_Weight);
}

void InventoryMainUI::CPlayer_OnUpdateText(const CEventPlayer_UpdateText& event) {
  // Attack is the last of the totals to be announced.
  if (event.m_TextType != ETextType::AtkPower || !m_ScreenGroup->IsActive()) return;
  // This wipes any preview, so the hovered slot is entered again afterwards to bring it back on
  // the new totals.
  SetStatDifferenceText({});
  HoverToEquipSlotArea(m_EnteredSlotUI);
}

}  // namespace clank
