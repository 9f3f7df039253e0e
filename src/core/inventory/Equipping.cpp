// Putting parts on the current robot, and its totals.

#include <array>

#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "core/services/EffectSounds.h"

namespace clank {
namespace {

// One row for each place on the robot, so that all eleven go through the same steps in Equip.
struct Slot {
  EPartSlot name;
  // The four weapon slots share one kind and the three chip slots another. The kind picks the
  // inventory list and the type of empty part, while the name tells the places apart.
  EPartSlot kind;
  /// The profile's view of the current robot, and the robot itself. Both hold the same part.
  PartPtr* shown;
  // A member pointer, because the robot to write to depends on the game mode.
  PartPtr MachineStruct::*stored;
};

constexpr Slot kCore{EPartSlot::Core, EPartSlot::Core, &CPlayerData::Core, &MachineStruct::m_Core};
constexpr Slot kHead{EPartSlot::Head, EPartSlot::Head, &CPlayerData::Head, &MachineStruct::m_Head};
constexpr Slot kArm{EPartSlot::Arm, EPartSlot::Arm, &CPlayerData::Arm, &MachineStruct::m_Arm};
constexpr Slot kLeg{EPartSlot::Leg, EPartSlot::Leg, &CPlayerData::Leg, &MachineStruct::m_Leg};
constexpr Slot kLWeapon{EPartSlot::LWeapon, EPartSlot::Weapon, &CPlayerData::m_LWeapon, &MachineStruct::m_LWeapon};
constexpr Slot kRWeapon{EPartSlot::RWeapon, EPartSlot::Weapon, &CPlayerData::m_RWeapon, &MachineStruct::m_RWeapon};
constexpr Slot kLShoulderWeapon{EPartSlot::LShoulderWeapon, EPartSlot::Weapon, &CPlayerData::m_LShoulderWeapon,
                                &MachineStruct::m_LShoulderWeapon};
constexpr Slot kRShoulderWeapon{EPartSlot::RShoulderWeapon, EPartSlot::Weapon, &CPlayerData::m_RShoulderWeapon,
                                &MachineStruct::m_RShoulderWeapon};
constexpr Slot kChip{EPartSlot::Chip, EPartSlot::Chip, &CPlayerData::m_Chip, &MachineStruct::m_Chip};
constexpr Slot kChip2{EPartSlot::Chip2, EPartSlot::Chip, &CPlayerData::m_Chip2, &MachineStruct::m_Chip2};
constexpr Slot kChip3{EPartSlot::Chip3, EPartSlot::Chip, &CPlayerData::m_Chip3, &MachineStruct::m_Chip3};

constexpr std::array kWeaponSlots{kLWeapon, kRWeapon, kLShoulderWeapon, kRShoulderWeapon};
constexpr std::array kChipSlots{kChip, kChip2, kChip3};

// A robot has full speed up to the first weight, and none left at the second.
constexpr float kLightestWeight = 4;
constexpr float kHeaviestWeight = 16;
// Lies outside the 0 to 100 that SpeedForWeight returns, so it cannot be confused with a robot
// that is too heavy to move.
constexpr int kSpeedWithoutCore = -1;

bool IsEmpty(const PartPtr& part) {
  return !part || part->IsEmptyPart();
}

void Equip(const Slot& slot, EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);

void TakeOff(const Slot& slot, EGameMode gameMode) {
  Equip(slot, gameMode, nullptr, false);
}

/// The caller clears the flag when it has taken everything off.
void TakeOffQuietly(const Slot& slot, EGameMode gameMode) {
  InventoryBase::m_IsIgnoreRobotStatCalculation = true;
  TakeOff(slot, gameMode);
}

void ReturnToInventory(const Slot& slot, EGameMode gameMode) {
  const PartPtr part = *slot.shown;
  // A placeholder must not enter the inventory as if it were a part.
  if (IsEmpty(part)) return;
  // A core goes back to the inventory of its own mode, other parts to that of the robot being
  // changed.
  const EGameMode home = slot.kind == EPartSlot::Core ? part->m_GameMode : gameMode;
  InventoryBase::GetInventoryList(home).ListFor(slot.kind)->push_back(part);
  InventoryBase::AddToInventoryUI(gameMode, part);
}

/// Takes off whatever the slot's new part cannot carry.
void TakeOffDependants(const Slot& slot, EGameMode gameMode, bool wasEmptied) {
  if (slot.kind == EPartSlot::Head) {
    // Starts at the new head's chip count: with 1 the second and third chips come off, with 3 none
    // do. A swap needs this as much as a removal, since the new head may have fewer slots.
    for (std::size_t i = CPlayerData::Head->GetChipSlotAmount(); i < kChipSlots.size(); ++i)
      TakeOffQuietly(kChipSlots[i], gameMode);
    InventoryBase::m_IsIgnoreRobotStatCalculation = false;
  } else if (slot.kind == EPartSlot::Arm && wasEmptied) {
    // Swapping one arm for another keeps the weapons; only an emptied arm slot drops them.
    for (const Slot& weapon : kWeaponSlots) TakeOff(weapon, gameMode);
  } else if (slot.kind == EPartSlot::Core && wasEmptied) {
    // Chips and weapons come before the head and arm, so that the nested calls for those two find
    // the slots already empty.
    for (const Slot& other :
         {kChip, kChip2, kChip3, kLWeapon, kRWeapon, kLShoulderWeapon, kRShoulderWeapon, kHead, kArm, kLeg})
      TakeOffQuietly(other, gameMode);
    InventoryBase::m_IsIgnoreRobotStatCalculation = false;
  }
}

// Puts a part into a slot, or empties the slot when the part is null. A new part simply replaces
// the old one, which is returned to the inventory only on emptying, so a caller that wants to keep
// it takes it off first.
void Equip(const Slot& slot, EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  const bool isEmptying = !part;
  if (isEmptying) {
    // Must come before the slot is overwritten, as the old part is read from there.
    if (!ignoreAddToInventory) ReturnToInventory(slot, gameMode);
    // An empty part stands in for null, so the code below can use it without a check.
    part = MakePart(slot.kind);
  }
  *slot.shown = part;
  if (slot.kind == EPartSlot::Weapon) part->m_WeaponSlot = slot.name;
  if (slot.kind == EPartSlot::Chip) part->m_ChipSlot = slot.name;
  TakeOffDependants(slot, gameMode, isEmptying);
  // HP, energy and attack are summed from the robot, not from the profile's view, so it must hold
  // the part before the totals are worked out.
  InventoryBase::GetCurrentMachine(gameMode).*slot.stored = part;
  InventoryBase::CalculateAllRobotStat(gameMode);
  InventoryBase::SendEventEquipPart(gameMode, part, ignoreAddToInventory);
  GameInstance::EvaluateInventoryDirtyMark(ShelfIndex(slot.kind), gameMode);
}

void StripToCoreAndHead(EGameMode gameMode) {
  // The flag is up during each removal, because a recalculation on a robot that is still
  // overloaded would start stripping it again from within.
  for (const Slot& slot : {kLWeapon, kRWeapon, kLShoulderWeapon, kRShoulderWeapon, kChip, kChip2, kChip3, kArm, kLeg}) {
    if (!IsEmpty(*slot.shown)) TakeOffQuietly(slot, gameMode);
  }
  InventoryBase::m_IsIgnoreRobotStatCalculation = false;
}

}  // namespace

void InventoryBase::Equip_Core(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kCore, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_Head(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kHead, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_Arm(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kArm, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_Leg(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kLeg, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_LWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kLWeapon, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_RWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kRWeapon, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_LShoulderWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kLShoulderWeapon, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_RShoulderWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kRShoulderWeapon, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_Chip(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kChip, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_Chip2(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kChip2, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::Equip_Chip3(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory) {
  Equip(kChip3, gameMode, std::move(part), ignoreAddToInventory);
}

void InventoryBase::SendEventEquipPart(EGameMode gameMode, const PartPtr& part, bool ignoreAddToInventory) {
  part->m_IsNew = false;
  if (!ignoreAddToInventory && !m_IsIgnoreRobotStatCalculation && !m_SkipPlaySFX) {
    Service<EffectSounds>::Get().PlayAudio(part->IsEmptyPart() ? "SFX_UnequipPart" : "SFX_EquipPart2");
  }
  CEventManager::QueueEvent(CEventPlayer_OnEquipPart{gameMode, part});
}

MachineStruct& InventoryBase::GetCurrentMachine(EGameMode gameMode) {
  return CPlayerData::GetPlayerCurrentMachineRef(gameMode);
}

void InventoryBase::CalculateAllRobotStat(EGameMode gameMode) {
  if (m_IsIgnoreRobotStatCalculation) return;
  // The order matters: energy may strip the robot, so weight and attack follow it and count what
  // is left. HP comes earlier and is redone by CalculateRobotEnergy in that case.
  CalculateRobotHP(gameMode);
  CalculateRobotEnergy(gameMode);
  CalculateRobotWeight(gameMode);
  CalculateRobotAtkPower(gameMode);
}

void InventoryBase::CalculateRobotHP(EGameMode gameMode) {
  MachineStruct& machine = GetCurrentMachine(gameMode);
  machine.m_CustomHP = machine.GetHPTotal();
  CPlayerData::SetHP(machine.m_CustomHP);
}

void InventoryBase::CalculateRobotEnergy(EGameMode gameMode) {
  MachineStruct& machine = GetCurrentMachine(gameMode);
  // Kept in a variable because stripping changes the total. A total of exactly 0 is still allowed.
  const bool isOverloaded = machine.GetEnergyTotal() < 0;
  if (isOverloaded) {
    Log::Info("Energy overload");
    StripToCoreAndHead(gameMode);
    CalculateRobotHP(gameMode);
  }
  machine.m_CustomENMax = machine.GetEnergyMaxTotal();
  machine.m_CustomEN = isOverloaded ? machine.m_CustomENMax : machine.GetEnergyTotal();
  CPlayerData::SetEnergyMax(machine.m_CustomENMax);
  CPlayerData::SetEnergy(machine.m_CustomEN);
}

void InventoryBase::CalculateRobotWeight(EGameMode /*gameMode*/) {
  int weight = 0;
  for (const Slot& slot : {kCore, kHead, kArm, kLeg}) {
    if (const PartPtr& part = *slot.shown) weight = SaturatingSum(weight, part->GetWeightTotal());
  }
  CPlayerData::SetWeight(weight);
  CPlayerData::SetSpeed(IsEmpty(CPlayerData::Core) ? kSpeedWithoutCore : SpeedForWeight(weight));
}

int InventoryBase::SpeedForWeight(int weight) {
  // Falls in a straight line between the two weights. Weight 10 gives 6 / -12 + 1 = 0.5, so speed
  // 50; weight 5 gives about 91.7, rounded up to 92. The clamp holds anything up to 4 at 100 and
  // anything from 16 at 0.
  return CeilToInt(Clamp01((weight - kLightestWeight) / (kLightestWeight - kHeaviestWeight) + 1) * 100);
}

void InventoryBase::CalculateRobotAtkPower(EGameMode gameMode) {
  CPlayerData::SetAtkPower(GetCurrentMachine(gameMode).GetAtkTotal());
}

}  // namespace clank
