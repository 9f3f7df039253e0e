#pragma once

#include "core/parts/BasePartDataStruct.h"

// Parts and robots.

namespace clank {

/// The part went onto the mode's current robot. It is an empty part when the slot was emptied.
struct CEventPlayer_OnEquipPart {
  EGameMode m_GameMode = EGameMode::BASE;
  PartPtr m_PartData;
};

struct CEventPlayer_ShowUnlockedPartScreen {
  PartList m_PartsUnlocked;
};
struct CEventPlayer_ShowUnlockedPartScreenFinish {};

struct CEventPlayer_OnSwitchMachine {};
struct CEventPlayer_OnSwitchGameMode {
  EGameMode m_GameMode = EGameMode::BASE;
};
/// A fight cannot start, because the current robot has no core.
struct CEventPlayer_NoCoreEquipped {};

}  // namespace clank
