#pragma once

#include "core/framework/Behaviour.h"
#include "core/parts/BasePartDataStruct.h"

namespace clank {

/// A development aid: wire a button to it to get a part without opening crates.
class DebugAddPart final : public Behaviour {
 public:
  BasePartDataStruct m_DataDebugSpawn;

  /// Adds a part with the template's model, tier, level, tuning and bonuses to the mode's inventory.
  void AddPartDebug(EGameMode gameMode) const;
};

}  // namespace clank
