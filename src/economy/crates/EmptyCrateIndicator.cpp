/*
 * Shows a hint to new players while they have no crate in any slot of the current game mode.
 * Enabling, loaded game data and an added or opened crate each lead to the same full check, so no
 * state is kept between events. Disabling hides the hint.
 */
#include "economy/crates/EmptyCrateIndicator.h"

#include <algorithm>

#include "backend/gateway/TitleSwitches.h"
#include "core/profile/CPlayerData.h"

namespace clank {

void EmptyCrateIndicator::Awake() {
  ListenWhileEnabled(&EmptyCrateIndicator::CPlayer_OnGameDataFinishLoaded);
  ListenWhileEnabled(&EmptyCrateIndicator::CPlayer_OnAddCrateBox);
  ListenWhileEnabled(&EmptyCrateIndicator::CPlayer_OnOpenCrateBox);
}

// It lies in the menu, so it comes and goes with it.
void EmptyCrateIndicator::OnEnable() {
  OpenScreen();
}

void EmptyCrateIndicator::OnDisable() {
  CloseScreen();
}

void EmptyCrateIndicator::OpenScreen() {
  // Without an indicator object there is nothing to switch.
  if (!m_Indicator) return;
  // A newcomer has finished the tutorial, has never reincarnated and is at or below the rank
  // limit, which itself still counts.
  const bool isNewcomer = CPlayerData::m_ReincarnationCount <= 0 && CPlayerData::m_HasFinishedTutorial &&
                          CPlayerData::m_PlayerRank <= TitleSwitches::m_NewbieIndicatorLevelMax;
  const std::vector<int>& slots =
      CPlayerData::m_CurrentGameMode == EGameMode::UG ? CPlayerData::m_UGCrateIndexList : CPlayerData::m_CrateIndexList;
  // Zero marks an empty slot, so one crate is enough to hide the hint. A list with no slots also
  // counts as empty.
  m_Indicator->SetActive(isNewcomer && std::ranges::all_of(slots, [](int crate) { return crate == 0; }));
}

void EmptyCrateIndicator::CloseScreen() {
  if (m_Indicator) m_Indicator->SetActive(false);
}

void EmptyCrateIndicator::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  OpenScreen();
}

void EmptyCrateIndicator::CPlayer_OnAddCrateBox(const CEventPlayer_OnAddCrateBox& /*event*/) {
  OpenScreen();
}

void EmptyCrateIndicator::CPlayer_OnOpenCrateBox(const CEventPlayer_OpenCrateBox& /*event*/) {
  OpenScreen();
}

}  // namespace clank
