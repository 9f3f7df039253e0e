#include "backend/cloud/CCloudSaving.h"

#include "backend/account/SignIn.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "economy/achievements/AchievementManager.h"
#include "engine/storage/Preferences.h"
#include "platform/settings/Device.h"

namespace clank {
namespace {

/// In seconds. The profile is loaded by then.
constexpr float kLaunchDelay = 0.5f;

bool UsedGameServiceLastTime() {
  return Preferences::GetInt(SignIn::kSignInMethodKey, -1) == static_cast<int>(ESignInMethod::GameService);
}

// The game service answers at once, or asks the player on a device that never signed in; a cancel there goes on by
// device id. Neither way needs a time limit.
TimedStep SignInAtLaunch() {
  co_await Wait(kLaunchDelay);
  if (UsedGameServiceLastTime() || IsIOS()) {
    CCloudSaving::ConnectGameService();
    co_return;
  }
  Session::TestConnectionValid();
  if (!std::exchange(GameInstance::m_CanStartLoadingScreen, true)) SignIn::GameServiceSignInFailed();
}

void OnPlayerLoginSuccess() {
  CEventManager::QueueEvent(CEventPlayer_OnGameServiceLoginSuccess{});
  GameInstance::m_CanStartLoadingScreen = true;
  IsAndroid() ? CCloudSaving::LoadExternalAuthenticationCredentials() : SignIn::GameServiceSignInFailed();
  if (std::exchange(GameInstance::m_IsPressedShowAchievementButton, false)) AchievementManager::ShowAchievementsUI();
}

void OnAuthStatusChange(bool isAuthenticated) {
  if (isAuthenticated) return OnPlayerLoginSuccess();
  // A sign-out, or a sign-in that the player turned down; before any login, that one goes by device id.
  if (!std::exchange(GameInstance::m_CanStartLoadingScreen, true)) SignIn::GameServiceSignInFailed();
  SignIn::RememberSignInMethod(ESignInMethod::DeviceId);
}

}  // namespace

void CCloudSaving::Awake() {
  if (KeepFirstInstance()) GameService::SetStatusListener(OnAuthStatusChange);
}

void CCloudSaving::Start() {
  StartStep(SignInAtLaunch());
}

void CCloudSaving::ConnectGameService() {
  Session::TestConnectionValid();
  GameService::SignIn();
}

void CCloudSaving::LoadExternalAuthenticationCredentials() {
  // After a sign-out the code must not be linked again.
  if (!IsAuthenticated()) return SignIn::GameServiceSignInFailed();
  SignIn::GameServiceSignInSuccess(GameService::AccountCode());
  SignIn::PF_LinkGameService(GameService::AccountCode());
}

}  // namespace clank
