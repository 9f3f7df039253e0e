/*
 * Answers its event by starting a forced cloud load at once, with the waiting group shown for as
 * long as the sync flag is up. Its buttons start the same load, close the prompt, or queue a
 * change to the start scene as the main menu. That last choice is final for this object: the
 * prompt no longer opens after it.
 */
#include "frontend/notices/CloudSyncResetScreen.h"

#include "backend/cloud/PlayFabSaveData.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "engine/ui/Button.h"

namespace clank {

void CloudSyncResetScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_LoadingScreenGroup = Find("waiting");
  Find<Button>("close")->OnClick(this, &CloudSyncResetScreen::CloseScreen);
  Find<Button>("confirm")->OnClick(this, &CloudSyncResetScreen::OnPressLoadCloud);
  Find<Button>("cancel")->OnClick(this, &CloudSyncResetScreen::OnPressRestartLevel);
  ListenWhileEnabled(&CloudSyncResetScreen::CPlayer_OnOpenCloudSyncResetScreen);
}

void CloudSyncResetScreen::OpenScreen() {
  if (m_PressedRestart) return;
  m_ScreenGroup->SetActive(true);
  m_LoadingScreenGroup->SetActive(false);
}

void CloudSyncResetScreen::CloseScreen() {
  m_ScreenGroup->SetActive(false);
}

void CloudSyncResetScreen::OnPressLoadCloud() {
  // The wait begins only if the load reports that it has started, so a refused one raises no
  // waiting group.
  if (PlayFabSaveData::StartForceLoadGame()) StartStep(WaitForCloud());
}

// A load that works replaces the level. One that fails only stops.
TimedStep CloudSyncResetScreen::WaitForCloud() {
  m_LoadingScreenGroup->SetActive(true);
  while (GameInstance::m_IsSyncingToCloud) co_await NextFrame();
  m_LoadingScreenGroup->SetActive(false);
}

void CloudSyncResetScreen::OnPressRestartLevel() {
  // exchange() returns the old value: false on the first press, which goes on, and true on later
  // ones, which end here.
  if (std::exchange(m_PressedRestart, true)) return;
  GameInstance::m_CurrentSceneIndex = FightType::kMainMenu;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

void CloudSyncResetScreen::CPlayer_OnOpenCloudSyncResetScreen(const CEventPlayer_OpenCloudSyncResetScreen& /*event*/) {
  OnPressLoadCloud();
}

}  // namespace clank
