#include "frontend/startup/LoadingScreen.h"

#include "backend/gateway/Session.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "engine/render/View.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiElement.h"
#include "platform/settings/Device.h"

namespace clank {
namespace {

// All in seconds.
constexpr float kMobileMaxWaitTime = 10;
constexpr float kExitTime = 0.35f;
constexpr float kFakeExitTime = 1;
/// The first picture of a level shows the closed doors alone, and the next the world behind them: that one waits for
/// the world's shaders, and the doors hide it.
constexpr int kFramesWorldCovered = 1;

}  // namespace

void LoadingScreen::Awake() {
  m_ScreenGrp = Find("screenGroup");
  m_ScreenAnim = Find<UiClip>("doors");
  if (IsMobileDevice()) m_MaxWinTime = kMobileMaxWaitTime;
  ListenWhileEnabled(&LoadingScreen::CPlayer_OnStartGame);
  ListenWhileEnabled(&LoadingScreen::OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&LoadingScreen::OnLoginFailed);
  ListenWhileEnabled(&LoadingScreen::OnReconnectLogin);
  ListenWhileEnabled(&LoadingScreen::OnOpenLoadingScreen);
  ListenWhileEnabled(&LoadingScreen::OnStartFakeLoadingScreen);
  View::SetCovered(true);
}

void LoadingScreen::OnDisable() {
  View::SetCovered(false);
}

void LoadingScreen::Update() {
  if (View::IsCovered() && ++m_FramesCovering > kFramesWorldCovered) View::SetCovered(false);
  const bool isMenu = GameInstance::m_CurrentSceneIndex == FightType::kMainMenu;
  if (m_DisabledScreen || (isMenu && !GameInstance::m_CanStartLoadingScreen)) return;
  m_Timer += Time::kDeltaTime;
  if (m_Timer >= m_MaxWinTime) m_FinishLoading = true;
  if (m_SkipLoading || (m_FinishLoading && m_Timer >= m_MinWaitTime)) StartStep(DelayHide());
}

void LoadingScreen::Close() {
  StopSteps();
  m_ScreenGrp->SetActive(true);
  Play("Loading_Enter");
}

void LoadingScreen::Open() {
  View::SetCovered(false);
  m_DisabledScreen = true;
  Play("Loading_Exit");
}

void LoadingScreen::Play(const char* clip) {
  m_ScreenAnim->Node().GetComponent<UiElement>()->Set("playing", std::string(clip));
  m_ScreenAnim->Play();
}

TimedStep LoadingScreen::DelayHide() {
  Open();
  co_await Wait(kExitTime);
  CEventManager::QueueEvent(CEventPlayer_FinishHideLoadingScreen{});
  m_ScreenGrp->SetActive(false);
}

TimedStep LoadingScreen::FakeLoad(float loadTime) {
  co_await Wait(loadTime);
  Open();
  co_await Wait(kFakeExitTime);
  m_ScreenGrp->SetActive(false);
}

void LoadingScreen::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  if (Session::m_FinishedAllDataLoading) m_FinishLoading = true;
}

void LoadingScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  m_FinishLoading = true;
}

// After these two no data will come until the player has answered a screen that lies behind the curtain.
void LoadingScreen::OnLoginFailed(const CFabEvent_LoginFailed& /*event*/) {
  m_FinishLoading = true;
}

void LoadingScreen::OnReconnectLogin(const CFabEvent_ReconnectLogin& event) {
  if (event.m_PromptNoConnectionScreen) m_FinishLoading = true;
}

void LoadingScreen::OnOpenLoadingScreen(const CEventPlayer_ChangeScene& /*event*/) {
  m_DisabledScreen = true;  // One that was still waiting must not open on the level that is going away.
  Close();
}

void LoadingScreen::OnStartFakeLoadingScreen(const CEventPlayer_StartFakeLoadingScreen& event) {
  Close();
  StartStep(FakeLoad(event.m_LoadTime));
}

}  // namespace clank
