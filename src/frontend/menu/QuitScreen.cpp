/*
 * Turns Escape into a queued quit event and answers that event with a confirmation prompt.
 * Confirming quits at once or, while a cloud sync runs, shows the waiting group and lets a timed
 * step poll until the sync flag drops. One flag marks that wait and blocks opening, closing and
 * confirming in the meantime.
 */
#include "frontend/menu/QuitScreen.h"

#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/save/CGameData.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"

namespace clank {
namespace {

constexpr float kPollInterval = 0.2f;

}  // namespace

void CloseApp::Update() {
  if (Input::WasKeyPressed(EKey::Escape)) CEventManager::QueueEvent(CEventPlayer_PlayerQuiting{});
}

void QuitScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_LoadingScreenGroup = Find("waiting");
  Find<Button>("cancel")->OnClick(this, &QuitScreen::CloseScreen);
  Find<Button>("confirm")->OnClick(this, &QuitScreen::PressCloseGameButton);
  ListenWhileEnabled(&QuitScreen::CPlayer_OnPlayerQuiting);
  ListenWhileEnabled(&QuitScreen::CPlayer_OnChangeScene);
}

void QuitScreen::OpenScreen() {
  // A repeated Escape leaves an open prompt as it is. Once a scene change has been announced the
  // prompt stays shut, since m_IsChangingScene is not taken back.
  if (m_ReadyToClose || m_IsChangingScene || m_ScreenGroup->IsActive()) return;
  GameInstance::m_MainMenuIsActive = false;
  m_ScreenGroup->SetActive(true);
  CGameManager::OpenCloseGameScreen();
}

void QuitScreen::CloseScreen() {
  if (m_ReadyToClose) return;
  GameInstance::m_MainMenuIsActive = true;
  m_ScreenGroup->SetActive(false);
  CGameManager::ExitCloseGameScreen();
}

void QuitScreen::PressCloseGameButton() {
  if (m_ReadyToClose) return;
  // The sync flag is read once here, so the waiting group and the choice between waiting and
  // quitting cannot disagree.
  m_ReadyToClose = GameInstance::m_IsSyncingToCloud;
  m_LoadingScreenGroup->SetActive(m_ReadyToClose);
  m_ReadyToClose ? StartStep(DelayQuit()) : Application::Quit();
  CGameData::instance->SaveGameData(true);
}

TimedStep QuitScreen::DelayQuit() {
  while (GameInstance::m_IsSyncingToCloud) co_await Wait(kPollInterval);
  m_ReadyToClose = false;
  Application::Quit();
}

void QuitScreen::CPlayer_OnPlayerQuiting(const CEventPlayer_PlayerQuiting& /*event*/) {
  OpenScreen();
}

void QuitScreen::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& /*event*/) {
  m_IsChangingScene = true;
}

}  // namespace clank
