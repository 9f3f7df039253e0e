/*
 * Signs the device in under an id kept in the preferences, and turns the server's answers into
 * queued events. A successful sign-in fills m_PlayerPlayFabID, and until then the account requests
 * return without sending or raising an event.
 */
#include "backend/gateway/PlayFabLogin.h"

#include "backend/cloud/PlayFabSaveData.h"
#include "backend/events/BackendEvents.h"
#include "core/framework/CEventManager.h"
#include "engine/storage/Preferences.h"
#include "platform/web/WebApi.h"
#include "protocol/api/Functions.h"
#include "protocol/api/SignIn.h"
#include "protocol/rules/Secrets.h"

namespace clank {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";

}  // namespace

// With no cloud save to wait for, the game may save from the start.
void PlayFabLogin::Start() {
  m_FinishedAllDataLoading = true;
  PlayFabSaveData::Init();
  // Creates no account: an id that the server does not know ends in LoginFailed.
  if (Preferences::HasKey(kDeviceIdKey)) PF_Login(false);
}

void PlayFabLogin::PF_Login(bool createAccount) {
  // Stored before the request goes out, so a second call with createAccount true, after
  // LoginFailed, offers the same id.
  if (!Preferences::HasKey(kDeviceIdKey)) Preferences::SetString(kDeviceIdKey, protocol::NewSecret());
  const auto onSuccess = [](const protocol::LoginResult& result) {
    Preferences::SetInt("SignInMethod", 1);
    // Set before the event is queued, so its listeners already find PlayerLoginIsValid true.
    m_PlayerPlayFabID = result.PlayFabId;
    m_HasLogin = true;
    CEventManager::QueueEvent(CFabEvent_LoginSuccess{});
  };
  const auto onError = [](const protocol::Error& error) {
    // A lost connection must not look like a missing account, so other errors raise no
    // LoginFailed.
    if (error.HttpCode == protocol::Error::kNoAccount) CEventManager::QueueEvent(CFabEvent_LoginFailed{});
  };
  WebApi::Send(protocol::LoginWithAndroidDeviceID{Preferences::GetString(kDeviceIdKey), createAccount}, onSuccess,
               onError);
}

void PlayFabLogin::UpdateUserDisplayName(const std::string& name) {
  if (!PlayerLoginIsValid()) return;
  WebApi::Send(
      protocol::UpdateUserTitleDisplayName{name},
      [](const auto&) { CEventManager::QueueEvent(CFabEvent_UpdateDisplayNameStatus{true}); },
      [](const auto&) { CEventManager::QueueEvent(CFabEvent_UpdateDisplayNameStatus{false}); });
}

void PlayFabLogin::Server_MarkDeletion(bool isCancel) {
  if (!PlayerLoginIsValid()) return;
  WebApi::Send(
      protocol::ExecuteCloudScript{"MarkDeletion", {{"cancelDelete", isCancel}}, false},
      [isCancel](const auto&) { CEventManager::QueueEvent(CFabEvent_Server_DeleteAccountCallback{isCancel}); });
}

}  // namespace clank
