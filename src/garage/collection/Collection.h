#pragma once

#include <string>
#include <vector>

#include "core/parts/BasePartDataStruct.h"

namespace clank {

/// One model in the collection book.
struct CollectionEntry {
  PartPtr part;
  /// Whether the underground's crates, which draw on the widest pool, can hold it.
  bool isUnlocked = false;
  /// No other crates ever hold it.
  bool isUnderground = false;

  /// How it is unlocked, in the player's language.
  std::string Description() const;
};

/// The head, core, arm and leg of each family in turn.
std::vector<CollectionEntry> RobotPartCollection();
std::vector<CollectionEntry> WeaponCollection();

}  // namespace clank
