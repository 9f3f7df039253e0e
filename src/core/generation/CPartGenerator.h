#pragma once

#include "core/parts/CustomMachineData.h"
#include "core/parts/MachineStruct.h"

namespace clank {

/// Builds opponents, at random or from a description. Slots that it does not fill keep what they had, so start from a
/// robot with empty parts.
class CPartGenerator {
 public:
  // Random opponents. They are at about the tier `playerRank`, and grow stronger with `winAmount`.

  /// Builds into `machine` and returns a copy. A veteran on a winning streak may get a preset rival.
  static MachineStruct CreateMachine(MachineStruct& machine, int winAmount, int playerRank, EGameMode gameMode);
  /// Arms a robot, roughly as far as the core that it already has can power.
  static void CreateRobotWeapons(MachineStruct& machine, int winAmount, int playerRank, EGameMode gameMode);
  static PartPtr CreateCorePart(int winAmount, int playerRank, EGameMode gameMode);
  static PartPtr CreateHeadPart(int winAmount, int playerRank, EGameMode gameMode);
  static PartPtr CreateArmPart(int winAmount, int playerRank, EGameMode gameMode);
  static PartPtr CreateLegPart(int winAmount, int playerRank, EGameMode gameMode);
  static PartPtr CreateChipPart(int winAmount, int playerRank, EGameMode gameMode);
  static PartPtr CreateWeaponPart(int winAmount, int playerRank, EGameMode gameMode);

  /// How many tiers below the player's a random part may fall.
  static int GetStarReductionMinAmount(int winAmount, EGameMode gameMode);
  static EPartRarity GeneratePartRarity(int winAmount, int playerRank);
  static int GetRandomLevel(int winAmount);
  /// A new player's opponents have no tuning and no levels.
  static bool IsNewPlayer();

  // Presets and other players' robots

  /// Builds into `machine` and returns a copy.
  static MachineStruct CreateCustomMachine(MachineStruct& machine, const CustomMachineData& customMachineData);
  static PartPtr CreateCustomCorePart(const CustomMachineData& customMachineData);
  static PartPtr CreateCustomHeadPart(const CustomMachineData& customMachineData);
  static PartPtr CreateCustomArmPart(const CustomMachineData& customMachineData);
  static PartPtr CreateCustomLegPart(const CustomMachineData& customMachineData);
  static PartPtr CreateCustomWeaponPart(const CustomMachineData& customMachineData, EWeapon partIndex);
  static PartPtr CreateCustomChipPart(const CustomMachineData& customMachineData, EChip partIndex);
  /// A tint of 0 to 255 a channel as fractions.
  static ColorVector3 ColorValueToPercent(const ColorVector3& colorValue);

  // The last two rivals taken from each list, which the next draw avoids.
  static inline int m_LastCustomInternalMachineIndex = -1;
  static inline int m_LastCustomInternalMachineIndex2 = -1;
  static inline int m_LastCustomInternalUGMachineIndex = -1;
  static inline int m_LastCustomInternalUGMachineIndex2 = -1;
};

}  // namespace clank
