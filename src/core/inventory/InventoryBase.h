#pragma once

#include <memory>

#include "core/framework/CSingleton.h"
#include "core/generation/PresetRobots.h"
#include "core/inventory/InventoryPartData.h"
#include "core/inventory/InventoryScreen.h"
#include "core/parts/MachineStruct.h"
#include "core/parts/PartTables.h"

namespace clank {

/// The player's parts outside a fight: the two inventories, equipping, fusing and the current robot's totals. It does
/// what it is told; prices and what fits where are the garage's rules. Mastery uses the base inventory.
class InventoryBase final : public CSingleton<InventoryBase>, public PartTables, public PresetRobots {
 public:
  using InventoryPtr = std::shared_ptr<InventoryPartData>;

  static inline InventoryPtr m_InventoryPartDataList = std::make_shared<InventoryPartData>();
  static inline InventoryPtr m_UGInventoryPartDataList = std::make_shared<InventoryPartData>();
  /// While set, totals are not recomputed and equipping is silent.
  static inline bool m_IsIgnoreRobotStatCalculation = false;
  /// While set, equipping is silent.
  static inline bool m_SkipPlaySFX = false;

  // The inventories

  static InventoryPartData& GetInventoryList(EGameMode gameMode) { return *GetInventoryListRef(gameMode); }
  static InventoryPtr& GetInventoryListRef(EGameMode gameMode);
  /// Makes `partList` itself the mode's inventory, or a new one for null, and sees to the starter parts.
  static void LoadPartData(EGameMode gameMode, InventoryPtr partList);
  /// Adds the starter parts when the mode has no core, in a robot or spare.
  static void CreateDefaultInventoryPartIfEmpty(EGameMode gameMode);
  static void ConvertAllBasePartToMasteryPart();

  // Parts are taken by value: the caller's pointer may be the very entry or slot that changes.
  static void AddPart(EGameMode gameMode, PartPtr part);
  static void RemovePart(EGameMode gameMode, PartPtr part);
  /// The caller pays for the part.
  static void SalvagePart(EGameMode gameMode, PartPtr destroyedPart, bool playSound);
  /// Fuses `destroyedPart` into `upgradePart`. The caller charges for it.
  static void UpgradePart(EGameMode gameMode, PartPtr upgradePart, PartPtr destroyedPart);

  // Each list is sorted by its parts' own m_SortMethod.
  static void SortHeadPart(EGameMode mode) { SortParts(GetInventoryList(mode).m_HeadPartList); }
  static void SortCorePart(EGameMode mode) { SortParts(GetInventoryList(mode).m_CorePartList); }
  static void SortArmPart(EGameMode mode) { SortParts(GetInventoryList(mode).m_ArmPartList); }
  static void SortLegPart(EGameMode mode) { SortParts(GetInventoryList(mode).m_LegPartList); }
  static void SortWeaponPart(EGameMode mode) { SortParts(GetInventoryList(mode).m_WeaponPartList); }
  static void SortChipPart(EGameMode mode) { SortParts(GetInventoryList(mode).m_ChipPartList); }
  static void SortAllPart(EGameMode mode);

  // Equipping the current robot. A part that is given is only stored: the caller takes it out of the inventory and puts
  // the old one back. Null empties the slot, and the old part returns to the inventory unless `ignoreAddToInventory`.

  /// Without a core, everything comes off.
  static void Equip_Core(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  /// Chips for which the head has no slot come off.
  static void Equip_Head(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  /// Without arms, the weapons come off.
  static void Equip_Arm(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_Leg(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_LWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_RWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_LShoulderWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_RShoulderWeapon(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_Chip(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_Chip2(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  static void Equip_Chip3(EGameMode gameMode, PartPtr part, bool ignoreAddToInventory);
  /// Marks the part as seen, plays its sound and tells the screens.
  static void SendEventEquipPart(EGameMode gameMode, const PartPtr& part, bool ignoreAddToInventory);

  // The current robot's totals, which go into the profile

  /// The mode's selected robot. For mastery it is always the first base robot.
  static MachineStruct& GetCurrentMachine(EGameMode gameMode);
  static void CalculateAllRobotStat(EGameMode gameMode);
  static void CalculateRobotHP(EGameMode gameMode);
  /// Strips an overloaded robot down to its core and head.
  static void CalculateRobotEnergy(EGameMode gameMode);
  /// Weight and speed.
  static void CalculateRobotWeight(EGameMode gameMode);
  /// From 0 to 100.
  static int SpeedForWeight(int weight);
  static void CalculateRobotAtkPower(EGameMode gameMode);

  // The garage screens

  static void InitMainUI(EGameMode gameMode, Ref<InventoryScreen> mainUI);
  /// Does nothing while the mode has no screen.
  static void AddToInventoryUI(EGameMode gameMode, const PartPtr& part);

 private:
  void Awake() override;

  static inline Ref<InventoryScreen> m_BaseMainUI;
  static inline Ref<InventoryScreen> m_UGMainUI;
};

}  // namespace clank
