/*
 * Builds a part from the component's template and puts it into a mode's inventory.
 */
#include "core/inventory/DebugAddPart.h"

#include "core/inventory/InventoryBase.h"

namespace clank {

void DebugAddPart::AddPartDebug(EGameMode gameMode) const {
  const BasePartDataStruct& from = m_DataDebugSpawn;
  // Copied field by field, so whatever is not listed, such as m_WeaponSlot and m_ChipSlot, starts
  // at its default.
  const BasePartDataStruct part{
      .m_PartType = from.m_PartType,
      .m_CoreIndex = from.m_CoreIndex,
      .m_HeadIndex = from.m_HeadIndex,
      .m_ArmIndex = from.m_ArmIndex,
      .m_LegIndex = from.m_LegIndex,
      .m_WeaponIndex = from.m_WeaponIndex,
      .m_ChipIndex = from.m_ChipIndex,
      .m_Name = PartTables::m_Data[from.m_WeaponIndex].m_Name,
      .m_HP = from.m_HP,
      .m_MinDamage = from.m_MinDamage,
      .m_MaxDamage = from.m_MaxDamage,
      .m_Energy = from.m_Energy,
      .m_Level = from.m_Level,
      .m_PartGrade = from.m_PartGrade,
      .m_StarsAmount = from.m_StarsAmount,
      .m_IsNew = from.m_IsNew,
      .m_TuneType = from.m_TuneType,
      .m_TuneLevel = from.m_TuneLevel,
  };
  // Each call makes a new object, so two calls add two separate parts.
  InventoryBase::AddPart(gameMode, std::make_shared<BasePartDataStruct>(part));
}

}  // namespace clank
