#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/inventory/InventoryPartData.h"

namespace clank {

/// The inventories and robots as the cloud save's texts: the device's copy of the last ones built, and the place where
/// a cloud load puts those it receives.
struct CInventorySaveData {
  /// A text that was never set is not the same as an empty one, which stands for an empty list.
  using Text = std::optional<std::string>;

  /// The record that is filled and written. One read from the file is another.
  static const std::shared_ptr<CInventorySaveData> instance;

  /// The cloud's texts win over the device's.
  bool m_IsForceLoadCloudData = false;

  Text m_CorePartList;
  Text m_HeadPartList;
  Text m_ArmPartList;
  Text m_LegPartList;
  Text m_WeaponPartList;
  Text m_ChipPartList;
  Text m_UGCorePartList;
  Text m_UGHeadPartList;
  Text m_UGArmPartList;
  Text m_UGLegPartList;
  Text m_UGWeaponPartList;
  Text m_UGChipPartList;

  Text m_MachineData1;
  Text m_MachineColorData1;
  Text m_MachineData2;
  Text m_MachineColorData2;
  Text m_MachineData3;
  Text m_MachineColorData3;
  Text m_UGMachineData1;
  Text m_UGMachineColorData1;
  Text m_UGMachineData2;
  Text m_UGMachineColorData2;
  Text m_UGMachineData3;
  Text m_UGMachineColorData3;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("m_IsForceLoadCloudData", m_IsForceLoadCloudData);
    visit("m_CorePartList", m_CorePartList);
    visit("m_HeadPartList", m_HeadPartList);
    visit("m_ArmPartList", m_ArmPartList);
    visit("m_LegPartList", m_LegPartList);
    visit("m_WeaponPartList", m_WeaponPartList);
    visit("m_ChipPartList", m_ChipPartList);
    visit("m_UGCorePartList", m_UGCorePartList);
    visit("m_UGHeadPartList", m_UGHeadPartList);
    visit("m_UGArmPartList", m_UGArmPartList);
    visit("m_UGLegPartList", m_UGLegPartList);
    visit("m_UGWeaponPartList", m_UGWeaponPartList);
    visit("m_UGChipPartList", m_UGChipPartList);
    visit("m_MachineData1", m_MachineData1);
    visit("m_MachineColorData1", m_MachineColorData1);
    visit("m_MachineData2", m_MachineData2);
    visit("m_MachineColorData2", m_MachineColorData2);
    visit("m_MachineData3", m_MachineData3);
    visit("m_MachineColorData3", m_MachineColorData3);
    visit("m_UGMachineData1", m_UGMachineData1);
    visit("m_UGMachineColorData1", m_UGMachineColorData1);
    visit("m_UGMachineData2", m_UGMachineData2);
    visit("m_UGMachineColorData2", m_UGMachineColorData2);
    visit("m_UGMachineData3", m_UGMachineData3);
    visit("m_UGMachineColorData3", m_UGMachineColorData3);
  }

  /// Merges this record with the device's copy, and rebuilds each part list and robot that then has a usable text.
  void LoadInventoryData();
  /// Writes the inventory file, unless the save guard refuses. Whether it was written.
  static bool SaveInventoryData();

  static bool IsNotNullString(const Text& input) { return input && !input->empty(); }
};

inline const std::shared_ptr<CInventorySaveData> CInventorySaveData::instance = std::make_shared<CInventorySaveData>();

/// Which text holds which part list.
struct SavedPartList {
  CInventorySaveData::Text CInventorySaveData::*text;
  EGameMode gameMode;
  PartList InventoryPartData::*parts;
};

inline constexpr std::array<SavedPartList, 12> kSavedPartLists{{
    {&CInventorySaveData::m_CorePartList, EGameMode::BASE, &InventoryPartData::m_CorePartList},
    {&CInventorySaveData::m_HeadPartList, EGameMode::BASE, &InventoryPartData::m_HeadPartList},
    {&CInventorySaveData::m_ArmPartList, EGameMode::BASE, &InventoryPartData::m_ArmPartList},
    {&CInventorySaveData::m_LegPartList, EGameMode::BASE, &InventoryPartData::m_LegPartList},
    {&CInventorySaveData::m_WeaponPartList, EGameMode::BASE, &InventoryPartData::m_WeaponPartList},
    {&CInventorySaveData::m_ChipPartList, EGameMode::BASE, &InventoryPartData::m_ChipPartList},
    {&CInventorySaveData::m_UGCorePartList, EGameMode::UG, &InventoryPartData::m_CorePartList},
    {&CInventorySaveData::m_UGHeadPartList, EGameMode::UG, &InventoryPartData::m_HeadPartList},
    {&CInventorySaveData::m_UGArmPartList, EGameMode::UG, &InventoryPartData::m_ArmPartList},
    {&CInventorySaveData::m_UGLegPartList, EGameMode::UG, &InventoryPartData::m_LegPartList},
    {&CInventorySaveData::m_UGWeaponPartList, EGameMode::UG, &InventoryPartData::m_WeaponPartList},
    {&CInventorySaveData::m_UGChipPartList, EGameMode::UG, &InventoryPartData::m_ChipPartList},
}};

/// Which texts hold a robot's parts and its paint.
struct SavedRobot {
  CInventorySaveData::Text CInventorySaveData::*parts;
  CInventorySaveData::Text CInventorySaveData::*colors;
};

/// In the order of CPlayerData::kMachines.
inline constexpr std::array<SavedRobot, 6> kSavedRobots{{
    {&CInventorySaveData::m_MachineData1, &CInventorySaveData::m_MachineColorData1},
    {&CInventorySaveData::m_MachineData2, &CInventorySaveData::m_MachineColorData2},
    {&CInventorySaveData::m_MachineData3, &CInventorySaveData::m_MachineColorData3},
    {&CInventorySaveData::m_UGMachineData1, &CInventorySaveData::m_UGMachineColorData1},
    {&CInventorySaveData::m_UGMachineData2, &CInventorySaveData::m_UGMachineColorData2},
    {&CInventorySaveData::m_UGMachineData3, &CInventorySaveData::m_UGMachineColorData3},
}};

}  // namespace clank
