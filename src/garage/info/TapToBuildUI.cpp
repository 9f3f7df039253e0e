/*
 * Shows or hides the hint by whether the current game mode's machine has a core, checked on
 * enabling and again when game data loads or the machine is switched.
 */
#include "garage/info/TapToBuildUI.h"

#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/profile/CPlayerData.h"

namespace clank {

void TapToBuildUI::Awake() {
  ListenWhileEnabled(&TapToBuildUI::OnRobotChanged<CEventPlayer_GameDataFinishLoaded>);
  ListenWhileEnabled(&TapToBuildUI::OnRobotChanged<CEventPlayer_OnSwitchMachine>);
}

void TapToBuildUI::OnEnable() {
  m_TextImageDisplay->SetActive(!CPlayerData::GetPlayerCurrentMachineRef(CPlayerData::m_CurrentGameMode).HasCore());
}

}  // namespace clank
