#pragma once

#include "core/parts/BasePartDataStruct.h"
#include "core/parts/ECrateType.h"

namespace clank {

/// The controls of the crate-unlock screen.
enum class EScreenFeature {
  None,
  OpenScreen,
  CloseScreen,
  MainFeature1,
  MainFeature2,
  SideFeature1,
  SideFeature2,
  SideFeature3
};

/// A crate went into a slot of the rack.
struct CEventPlayer_OnAddCrateBox {};
struct CEventPlayer_OpenCrateBox {
  bool m_UnlockWithGem = false;
  int m_CrateType = 0;
};
struct CEventPlayer_UseUnlockCrateScreenFeature {
  EScreenFeature m_ScreenFeature = EScreenFeature::None;
};

/// Shows what a crate held. The screen pays out the coins and gems.
struct CEventUI_OpenWeaponGainedUI {
  PartList m_PartGainList;
  ECrateType m_CrateType = ECrateType::None;
  int m_CoinAmountGained = 0;
  int m_GemAmountGained = 0;
};
/// That screen was closed.
struct CEventPlayer_FinishedGetCrateItem {};

struct CEventPlayer_ActivateFreeInstantCrate {};
struct CEventPlayer_FreeInstantCrateExpired {};

}  // namespace clank
