#pragma once

#include "core/services/Service.h"

namespace clank {

/// The copy of the profile on the server, as core drives it. The cloud save provides it.
class CloudSave {
 public:
  /// Compares the profile with the server's copy, and loads that when it is ahead. Core calls it once the time away
  /// is known.
  virtual void Init() {}
  /// Writes the inventory file, and uploads the profile when it is in step with the server's copy.
  virtual void SaveCloudData() {}
  /// The next upload includes the part lists and robots.
  virtual void SyncInventoryNextSave() {}
  /// For a player who starts over.
  virtual void ClearAllCloudData() {}
};

}  // namespace clank
