#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/save/CGameData.h"
#include "core/save/CInventorySaveData.h"

namespace clank {

/// The three save files in the data directory, and the records last read from or written to them.
class CSaveLoad {
 public:
  static constexpr std::string_view m_FileName = "savedGames_Debug01.gd";
  static constexpr std::string_view m_BackupFileName = "savedGames_RobotBackupFileVORLAN.gd";
  static constexpr std::string_view m_InventorySaveFileName = "savedGames_Inventory01.gd";

  static inline std::shared_ptr<CGameData> m_SavedGame = CGameData::instance;
  static inline std::shared_ptr<CGameData> m_SavedGameBackup = std::make_shared<CGameData>();
  static inline std::shared_ptr<CInventorySaveData> m_InventorySavedData = CInventorySaveData::instance;
  /// The last LoadInventory worked.
  static inline bool m_HasInventoryData = false;

  /// Each is called at once after each main or backup file that was written, so that what waits for the profile to be
  /// kept can go on. Either may be the one loaded next.
  static inline std::vector<std::function<void()>> m_OnProfileWritten;

  // Each writes its record's `instance`. A write that fails is logged and leaves the old file as it was.
  static void Save();
  static void SaveBackup();
  /// Whether the file was written.
  static bool SaveInventory();

  // Each gives false, and keeps the record that it had, unless the whole file is sound. One that is there but is not
  // sound is set aside, where no save overwrites it.
  static bool Load();
  static bool LoadBackup();
  static bool LoadInventory();

  static void Delete();
  static void DeleteBackup();
  static void DeleteInventorySavedData();
  static bool BetaSaveFileExists();
};

}  // namespace clank
