#pragma once

#include "core/parts/ContentTable.h"
#include "core/parts/CustomMachineData.h"

namespace clank {

/// The hand-made opponents, from content/tables/robots.
struct PresetRobots {
  static constexpr int kTournamentCount = 30;
  static constexpr int kBossCount = 6;

  /// The tournament's opponents, in the order in which they are met.
  static ContentTable<CustomMachineData> m_CustomMachineData;
  /// The story's bosses before and after a reincarnation. The last is the final boss.
  static ContentTable<CustomMachineData> m_BossCustomMachineData;
  static ContentTable<CustomMachineData> m_BossMasteryCustomMachineData;
  /// Rivals that a veteran on a winning streak meets in place of a random build, in mastery and underground.
  static ContentTable<CustomMachineData> m_CustomInternalRobotData;
  static ContentTable<CustomMachineData> m_CustomInternalUGRobotData;

  /// Reads every list now, so that a mistake shows at launch. Throws a ContentError.
  static void LoadPresetRobots();
};

}  // namespace clank
