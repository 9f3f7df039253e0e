/*
 * Sends the player's account requests to the server and turns the answers into static player state
 * and queued events. The methods return nothing, so where an outcome matters a callback passes it
 * on. The account answer also decides whether this device has to take the account over from
 * another.
 */
#include "backend/account/Account.h"

#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "platform/account/DeviceId.h"
#include "platform/settings/Device.h"
#include "protocol/rules/Secrets.h"

namespace clank {
namespace {

using namespace protocol;

/// Midnight UTC on 2 February 2021.
constexpr UtcTime kNewUserTestStart = 1'612'224'000;

// Rounds towards zero: 36 hours give 1 and 23 hours give 0.
int WholeDays(UtcTime from, UtcTime to) {
  return static_cast<int>((to - from) / WallClock::kSecondsPerDay);
}

// An empty hash means that no device of this kind is on record, which does not count as another
// one. Where IsMobileDevice is false the answer is no.
bool WasLastUsedElsewhere(const AccountInfo& account) {
  const std::string& device = IsIOS() ? account.IosDeviceHash : account.AndroidDeviceHash;
  return IsMobileDevice() && !device.empty() && device != HashSecret(DeviceId());
}

void ApplyAccountInfo(const AccountInfo& account) {
  CPlayerData::SetPlayerName(account.DisplayName);
  GameInstance::m_PlayerAge = WholeDays(account.FirstLogin, account.LastLogin);
  // A full day must lie between: a first login at noon on 2 February 2021 gives 0 days and stays
  // out, one on 3 February gives 1 and is in.
  GameInstance::m_IsNewTypeUserTest = WholeDays(kNewUserTestStart, account.FirstLogin) >= 1;
  GameInstance::m_LoginDateTime = static_cast<double>(account.LastLogin);
  CEventManager::QueueEvent(CFabEvent_GetAccountInfoSuccess{});
  // Splits the accounts in two by the second of their first login: even gives 0, odd gives 1.
  Session::m_UserPropertyIndex = static_cast<int>(account.FirstLogin % 2);
  NimbusAnalytic::SetUserProperty();
  NimbusAnalytic::RetentionCheck();

  if (!WasLastUsedElsewhere(account)) return;
  SignIn::LinkThisDevice();
  PlayFabSaveData::TakeOverFromAnotherDevice();
}

}  // namespace

void Account::PF_GetAccountInfo(const std::string& playfabID) {
  SendRequest(GetAccountInfo{.PlayFabId = playfabID}, ApplyAccountInfo);
}

void Account::PF_GetPlayerProfile(const std::string& playfabID) {
  SendRequest(GetPlayerProfile{playfabID}, [](const PlayerProfile& profile) {
    CEventManager::QueueEvent(CFabEvent_GetPlayerProfileSuccess{profile});
  });
}

void Account::UpdateUserDisplayName(const std::string& name) {
  SendRequest(
      UpdateUserTitleDisplayName{name},
      [](const PlayerProfile&) { CEventManager::QueueEvent(CFabEvent_UpdateDisplayNameStatus{true}); },
      [](const Error& error) {
        CEventManager::QueueEvent(CFabEvent_UpdateDisplayNameStatus{false, error});
      });
}

// The flag changes only once the server has answered: false for a cancelled deletion, true for a
// new one. A failed call leaves it as it was.
void Account::Server_MarkDeletion(bool bCancelDelete) {
  CallServerFunction("MarkDeletion", {{"cancelDelete", bCancelDelete}}, [bCancelDelete](const FunctionResult&) {
    CEventManager::QueueEvent(CFabEvent_Server_DeleteAccountCallback{bCancelDelete});
    CPlayerData::m_IsDeletingAccount = !bCancelDelete;
  });
}

void Account::AddPlayerIAPBoughtCount() {
  CallServerFunction("UpdateIAPBoughtCount");
}

void Account::UpdateIAPData(const std::string& data) {
  CallServerFunction("SetGoldGemIAPData", {{"currentGoldGemIAP", data}});
}

void Account::ResetAllPlayerData() {
  // Lowered before the call, as OwnRecord::SaveWhenGiftsAreHeld does not save while
  // m_FinishedAllDataLoading is false.
  Session::m_FinishedAllDataLoading = Session::m_FinishLoadedChampData = false;
  // Without this no bracket would be loaded again, and the menu would wait for good.
  OwnRecord::m_StartedLeaderboardLoading = false;
  // Success goes on to the steps that follow a login, and failure to the login's own retry.
  CallServerFunction(
      "ResetAllPlayerData", {}, [](const FunctionResult&) { PlayFabLogin::PF_LoginSuccessAll(); },
      [](const Error&) { PlayFabLogin::RetryLoginData(); });
}

void Account::ResetAllUGPlayerData() {
  CallServerFunction("ResetAllUGPlayerData");
}

}  // namespace clank
