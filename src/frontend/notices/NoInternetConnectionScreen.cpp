/*
 * Keeps a connection prompt and a timed sign-in check. Events or the retry button arm the check
 * and Update() counts it down; at its end the robots are published and the prompt closes, or the
 * retry button comes back after a delay. The prompt is opened by a reconnect event that asks for
 * it, or by a new failure for want of disk space.
 */
#include "frontend/notices/NoInternetConnectionScreen.h"

#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "modes/opponents/RobotUpload.h"

namespace clank {
namespace {

// Both in seconds.
constexpr float kCheckTime = 4.5f;
// Runs from the failed check and not from the press: after a vain retry the button is back in
// about 4.5 + 15 = 19.5 seconds, if nothing else shows it sooner.
constexpr float kRetryDelay = 15;

bool IsSignedIn() {
  return Session::m_HasLogin && Session::PlayerLoginIsValid();
}

void PublishRobots() {
  CPlayerData::m_CurrentGameMode == EGameMode::UG ? RobotUpload::UpdatePlayerUGRobotData()
                                                  : RobotUpload::UpdatePlayerRobotData(false);
}

}  // namespace

void NoInternetConnectionScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_ReconnectBtn = Find("retry");
  Find<Button>("retry")->OnClick(this, &NoInternetConnectionScreen::PressReconnectButton);
  ListenWhileEnabled(&NoInternetConnectionScreen::OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&NoInternetConnectionScreen::CPlayer_OnStartGame);
  ListenWhileEnabled(&NoInternetConnectionScreen::OnReconnectLogin);
  ListenWhileEnabled(&NoInternetConnectionScreen::OnReconnectSuccess);
}

void NoInternetConnectionScreen::OpenScreen() {
  m_ScreenGroup->SetActive(true);
}

void NoInternetConnectionScreen::CloseScreen() {
  m_ScreenGroup->SetActive(false);
  // Takes the full-disk wording away, so that the next opening for a lost connection does not show
  // it.
  m_ScreenGroup->GetComponent<UiElement>()->Set("diskFull", false);
}

// An open prompt only changes its words, so that a check that the player started runs on.
void NoInternetConnectionScreen::OpenForFullDisk() {
  m_ScreenGroup->GetComponent<UiElement>()->Set("diskFull", true);
  if (m_ScreenGroup->IsActive()) return;
  StopSteps();
  EndCheck();
  m_ReconnectBtn->SetActive(true);
  OpenScreen();
}

void NoInternetConnectionScreen::PressReconnectButton() {
  // While a check is pending a press is dropped, so it sends no second login request.
  if (m_IsFinishLoading) return;
  // The false makes OnReconnectLogin() below ignore this event. Otherwise it would end the check
  // that Init() is about to arm.
  CEventManager::QueueEvent(CFabEvent_ReconnectLogin{false});
  Session::TestConnectionValid();
  Init();
  m_ReconnectBtn->SetActive(false);
}

void NoInternetConnectionScreen::Update() {
  // The built-in server fails as well on a full disk, and the player should not be sent to look at the network.
  if (const int failures = DataDirectory::FailuresForWantOfSpace(); failures != s_ToldFailures) {
    // Remembered before the prompt opens, so one failure is told once: with 1 told and 2 counted
    // the prompt opens, and in the next frame both are 2.
    s_ToldFailures = failures;
    OpenForFullDisk();
  }
  // The timer moves only while a check is armed and the loading screen may start; until then it
  // keeps its value.
  if (!m_IsFinishLoading || !GameInstance::m_CanStartLoadingScreen) return;
  m_Timer += Time::kDeltaTime;
  if (m_Timer <= kCheckTime) return;

  // Ended before the result is looked at, so both outcomes leave the timer at 0 and the next check
  // gets its full time.
  EndCheck();
  if (!IsSignedIn()) {
    StartStep(DelayEnableReconnectBtn());
    return;
  }
  PublishRobots();
  m_ReconnectBtn->SetActive(true);
  CloseScreen();
}

void NoInternetConnectionScreen::EndCheck() {
  m_IsFinishLoading = false;
  m_Timer = 0;
}

TimedStep NoInternetConnectionScreen::DelayEnableReconnectBtn() {
  co_await Wait(kRetryDelay);
  m_ReconnectBtn->SetActive(true);
}

void NoInternetConnectionScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  Init();
}

void NoInternetConnectionScreen::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  if (IsSignedIn()) Init();
}

void NoInternetConnectionScreen::OnReconnectSuccess(const CFabEvent_ReconnectSuccess& /*event*/) {
  if (IsSignedIn()) Init();
}

void NoInternetConnectionScreen::OnReconnectLogin(const CFabEvent_ReconnectLogin& event) {
  if (!event.m_PromptNoConnectionScreen) return;
  // Also cancels a pending DelayEnableReconnectBtn(), as the button is shown at once here.
  StopSteps();
  EndCheck();
  m_ReconnectBtn->SetActive(true);
  OpenScreen();
}

}  // namespace clank
