#pragma once

#include "backend/records/ProfileRecords.h"

namespace clank {

/// The cloud save. Until there is a sign-in it only keeps the inventory file.
class PlayFabSaveData : public ProfileRecords {
 public:
  /// The next save also uploads the part lists and robots.
  static inline bool m_CanSyncInventoryToCloud = false;

  /// Lets the game save from now on.
  static void Init();
  /// Writes the inventories and robots to the inventory file.
  static void SaveCloudData();
  /// Whether a load of the cloud save has begun.
  static bool StartForceLoadGame() { return false; }
  /// Does nothing for a player who is signed out.
  static void ClearAllCloudData() {}
};

}  // namespace clank
