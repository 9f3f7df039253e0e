/*
 * Turns a device id, a custom id or a game service's code into a server login, and ties further
 * credentials to the account. StartLogin and StartLoginWithGameService first ask ShouldLogIn; the
 * PF_ functions send without asking, so fallbacks, retries and repeated logins call those. A
 * successful answer goes through AcceptLogin, which fills the session before the rest of the game
 * hears of it. A failed game service login ends in a device login, and on Android that one may
 * lead back to the game service to make up for a missing link.
 */
#include "backend/account/SignIn.h"

#include "backend/cloud/CCloudSaving.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/events/BackendEvents.h"
#include "backend/gateway/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/storage/Preferences.h"
#include "platform/account/DeviceId.h"
#include "platform/account/GameService.h"
#include "platform/settings/Device.h"

namespace clank {
namespace {

using namespace protocol;

/// 1 while the account code has still to be linked.
constexpr std::string_view kLinkFailureKey = "LinkGoogleplayFailure";
constexpr int kLastTierForNewAccount = 2;
constexpr int kCustomIdRetries = 4;

// The id and the ticket are stored before PF_LoginSuccessAll, so that whatever it starts finds
// them in the session.
void AcceptLogin(const LoginResult& result) {
  CEventManager::QueueEvent(CFabEvent_LoginSuccess{result});
  Session::m_PlayerPlayFabID = result.PlayFabId;
  Session::m_SessionTicket = result.SessionTicket;
  PlayFabLogin::PF_LoginSuccessAll();
}

void AcceptDeviceLogin(const LoginResult& result) {
  // Once m_HasLogin is set, a further device login, such as the one that ends LinkThisDevice,
  // leaves a stored GameService in place.
  if (!Session::m_HasLogin) SignIn::RememberSignInMethod(ESignInMethod::DeviceId);
  AcceptLogin(result);
}

void AcceptGameServiceLogin(const LoginResult& result) {
  GameService::KeepTypedCode();
  AcceptLogin(result);
  SignIn::RememberSignInMethod(ESignInMethod::GameService);
  // A new account knows only the code, so the device's id is tied to it at once. Of the two
  // requests that end here, only the Game Center one asks for an account to be made.
  if (result.NewlyCreated) SignIn::LinkThisDevice();
}

void ReportFailedLogin(const Error& error) {
  if (error.HttpCode == Error::kNoAccount) CEventManager::QueueEvent(CFabEvent_LoginFailed{error});
  LogFailure(error);
}

void LogInOnAndroid(bool createAccount) {
  const auto onSuccess = [](const LoginResult& result) {
    AcceptDeviceLogin(result);
    // A link is still owed. With a login in place, the code that comes back from the game service
    // is linked and not used to log in.
    if (Preferences::GetInt(kLinkFailureKey) == 1) CCloudSaving::ConnectGameService();
  };
  WebApi::Send(LoginWithAndroidDeviceID{DeviceId(), createAccount}, onSuccess, ReportFailedLogin);
}

void LogInOnIOS() {
  WebApi::Send(LoginWithIOSDeviceID{DeviceId(), true}, AcceptDeviceLogin, [](const Error& error) {
    CEventManager::QueueEvent(CFabEvent_ReconnectLogin{true});
    LogFailure(error);
  });
}

void LogInWithCustomId(bool createAccount) {
  const std::string& customId = Settings::Get("customId");
  if (customId.empty()) return Log::Warning("This platform cannot log in until \"customId\" is set");

  const auto onSuccess = [](const LoginResult& result) {
    Session::m_PlayerEntityID = result.EntityId;
    AcceptLogin(result);
    SignIn::RememberSignInMethod(ESignInMethod::CustomId);
  };
  WebApi::Send(LoginWithCustomID{customId, createAccount}, onSuccess, [](const Error& error) {
    // The count is static and runs across calls: failures 1 to 4 each send another login that may
    // not create an account, and the fifth sends none.
    static int failures = 0;
    ReportFailedLogin(error);
    if (++failures <= kCustomIdRetries) SignIn::PF_Login(false);
  });
}

// A typed code that did not work is somebody else's or nobody's, and must not be linked to the next account.
void FallBackOnDevice(const Error& error) {
  LogFailure(error);
  if (GameService::ForgetTypedCode()) {
    SignIn::m_SignedInGameService = false;
  } else if (IsAndroid()) {
    // LogInOnAndroid finds this mark after the device login below, and has the code linked to the
    // account that the device reached.
    Preferences::SetInt(kLinkFailureKey, 1);
  }
  SignIn::PF_Login(false);
}

void AcceptLink(const EmptyResult& /*result*/) {
  PlayFabSaveData::m_CanSyncInventoryToCloud = true;  // Or the code might bring back a player without robots.
  Account::PF_GetAccountInfo(Session::m_PlayerPlayFabID);
  SignIn::RememberSignInMethod(ESignInMethod::GameService);
}

// A failed link sets the mark again, so the next device login on Android makes another attempt;
// only a success clears it.
void PF_LinkGoogle(const std::string& serverAuthCode) {
  const auto onSuccess = [](const EmptyResult& result) {
    Preferences::SetInt(kLinkFailureKey, 0);
    AcceptLink(result);
  };
  SendRequest(LinkGoogleAccount{serverAuthCode, true}, onSuccess,
              [](const Error&) { Preferences::SetInt(kLinkFailureKey, 1); });
}

void PF_LinkApple(const std::string& serverAuthCode) {
  SendRequest(LinkGameCenterAccount{serverAuthCode, true}, AcceptLink);
}

bool ShouldLogIn() {
  if (Session::PlayerLoginIsValid()) return false;
  // Offline no login will bring data, so the loading is declared finished here and nothing waits
  // for it.
  if (SignIn::m_OfflineMode) Session::m_FinishedAllDataLoading = true;
  return !SignIn::m_OfflineMode;
}

}  // namespace

void SignIn::RememberSignInMethod(ESignInMethod method) {
  Preferences::SetInt(kSignInMethodKey, static_cast<int>(method));
}

void SignIn::StartLogin(bool createAccount) {
  if (ShouldLogIn()) PF_Login(createAccount);
}

void SignIn::StartLoginWithGameService(const std::string& serverAuthCode) {
  if (ShouldLogIn()) PF_LoginWithGameService(serverAuthCode);
}

void SignIn::PF_Login(bool createAccount) {
  // Both conditions must hold: rank 2 without a reincarnation still counts as new, while rank 3,
  // or rank 1 after one reincarnation, does not.
  const bool isNewPlayer =
      CPlayerData::m_ReincarnationCount <= 0 && CPlayerData::m_PlayerRank <= kLastTierForNewAccount;
  if (IsAndroid()) return LogInOnAndroid(createAccount && isNewPlayer);
  if (IsIOS()) return LogInOnIOS();
  LogInWithCustomId(createAccount && isNewPlayer);
}

void SignIn::PF_LoginWithGameService(const std::string& serverAuthCode) {
  if (IsAndroid()) {
    WebApi::Send(LoginWithGoogleAccount{serverAuthCode, false}, AcceptGameServiceLogin, FallBackOnDevice);
  } else if (IsIOS()) {
    WebApi::Send(LoginWithGameCenter{serverAuthCode, true}, AcceptGameServiceLogin, FallBackOnDevice);
  } else {
    LogInWithCustomId(true);
  }
}

void SignIn::GameServiceSignInSuccess(const std::string& serverAuthCode) {
  m_SignedInGameService = true;
  StartLoginWithGameService(serverAuthCode);
}

// Also called when the game service was not tried at all, as at launch for an Android player who
// last used the device's id.
void SignIn::GameServiceSignInFailed() {
  m_SignedInGameService = false;
  StartLogin(false);
}

void SignIn::PF_LinkGameService(const std::string& serverAuthCode) {
  IsIOS() ? PF_LinkApple(serverAuthCode) : PF_LinkGoogle(serverAuthCode);
}

void SignIn::LinkThisDevice() {
  // Calls PF_Login directly, because StartLogin would do nothing while the session is valid.
  const auto logIn = [](const EmptyResult&) { PF_Login(false); };
  IsIOS() ? SendRequest(LinkIOSDeviceID{DeviceId(), true}, logIn)
          : SendRequest(LinkAndroidDeviceID{DeviceId(), true}, logIn);
}

}  // namespace clank
