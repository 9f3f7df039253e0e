#pragma once

#include <array>

#include "core/parts/BasePartDataStruct.h"

namespace clank {

/// The parts that a player owns in one league and has not equipped.
struct InventoryPartData {
  PartList m_CorePartList;
  PartList m_HeadPartList;
  PartList m_ArmPartList;
  PartList m_LegPartList;
  PartList m_WeaponPartList;
  PartList m_ChipPartList;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("m_CorePartList", m_CorePartList);
    visit("m_HeadPartList", m_HeadPartList);
    visit("m_ArmPartList", m_ArmPartList);
    visit("m_LegPartList", m_LegPartList);
    visit("m_WeaponPartList", m_WeaponPartList);
    visit("m_ChipPartList", m_ChipPartList);
  }

  /// The list for a kind of part, or null when there is none.
  PartList* ListFor(EPartSlot kind);
};

/// One list of an inventory and the kind of part it holds.
struct InventoryShelf {
  EPartSlot kind;
  PartList InventoryPartData::*parts;
};

/// In the order of GameInstance's empty and dirty marks.
inline constexpr std::array<InventoryShelf, 6> kInventoryShelves{{
    {EPartSlot::Core, &InventoryPartData::m_CorePartList},
    {EPartSlot::Head, &InventoryPartData::m_HeadPartList},
    {EPartSlot::Arm, &InventoryPartData::m_ArmPartList},
    {EPartSlot::Leg, &InventoryPartData::m_LegPartList},
    {EPartSlot::Weapon, &InventoryPartData::m_WeaponPartList},
    {EPartSlot::Chip, &InventoryPartData::m_ChipPartList},
}};

/// The place of a kind in kInventoryShelves, or -1.
int ShelfIndex(EPartSlot kind);

}  // namespace clank
