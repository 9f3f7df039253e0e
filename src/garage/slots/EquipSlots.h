#pragma once

#include <array>

#include "core/inventory/InventoryBase.h"
#include "core/parts/MachineStruct.h"

namespace clank {

/// One of the eleven places on a robot, and what goes there.
struct EquipSlot {
  EPartSlot name;
  EPartSlot kind;
  PartPtr MachineStruct::*part;
  void (*equip)(EGameMode, PartPtr, bool);
};

/// In the order of the overview: the robot faces the player, so its right side comes first.
inline constexpr std::array<EquipSlot, 11> kEquipSlots{{
    {EPartSlot::Head, EPartSlot::Head, &MachineStruct::m_Head, InventoryBase::Equip_Head},
    {EPartSlot::Core, EPartSlot::Core, &MachineStruct::m_Core, InventoryBase::Equip_Core},
    {EPartSlot::Arm, EPartSlot::Arm, &MachineStruct::m_Arm, InventoryBase::Equip_Arm},
    {EPartSlot::Leg, EPartSlot::Leg, &MachineStruct::m_Leg, InventoryBase::Equip_Leg},
    {EPartSlot::RShoulderWeapon, EPartSlot::Weapon, &MachineStruct::m_RShoulderWeapon,
     InventoryBase::Equip_RShoulderWeapon},
    {EPartSlot::LShoulderWeapon, EPartSlot::Weapon, &MachineStruct::m_LShoulderWeapon,
     InventoryBase::Equip_LShoulderWeapon},
    {EPartSlot::RWeapon, EPartSlot::Weapon, &MachineStruct::m_RWeapon, InventoryBase::Equip_RWeapon},
    {EPartSlot::LWeapon, EPartSlot::Weapon, &MachineStruct::m_LWeapon, InventoryBase::Equip_LWeapon},
    {EPartSlot::Chip, EPartSlot::Chip, &MachineStruct::m_Chip, InventoryBase::Equip_Chip},
    {EPartSlot::Chip2, EPartSlot::Chip, &MachineStruct::m_Chip2, InventoryBase::Equip_Chip2},
    {EPartSlot::Chip3, EPartSlot::Chip, &MachineStruct::m_Chip3, InventoryBase::Equip_Chip3},
}};

inline constexpr std::array kChipSlots{EPartSlot::Chip, EPartSlot::Chip2, EPartSlot::Chip3};

/// Null for a value that names no slot.
constexpr const EquipSlot* FindEquipSlot(EPartSlot name) {
  for (const EquipSlot& slot : kEquipSlots) {
    if (slot.name == name) return &slot;
  }
  return nullptr;
}

/// False for no part, and for what fills an empty slot.
inline bool IsRealPart(const PartPtr& part) {
  return part && !part->IsEmptyPart();
}

}  // namespace clank
