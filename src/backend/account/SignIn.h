#pragma once

#include <string>
#include <string_view>

namespace clank {

/// How the player last reached the server. The numbers are stored.
enum class ESignInMethod { GameService, DeviceId, CustomId };

/// Logging in, and tying more credentials to the account. A base of PlayFabLogin.
struct SignIn {
  /// The preference that holds an ESignInMethod. A player who has never signed in has none.
  static constexpr std::string_view kSignInMethodKey = "SignInMethod";
  static void RememberSignInMethod(ESignInMethod method);

  /// No login is tried, and the menu waits for no data.
  static inline bool m_OfflineMode = false;
  /// The last sign-in went through the game service.
  static inline bool m_SignedInGameService = false;

  /// Both do nothing for a player who is signed in.
  static void StartLogin(bool createAccount);
  static void StartLoginWithGameService(const std::string& serverAuthCode);

  /// Logs in with this device's id. A profile that is past the first tiers never asks for a new account.
  static void PF_Login(bool createAccount);
  /// Logs in with an account code, and falls back on the device's id.
  static void PF_LoginWithGameService(const std::string& serverAuthCode);

  /// The two ways in which the game service's sign-in ends.
  static void GameServiceSignInSuccess(const std::string& serverAuthCode);
  static void GameServiceSignInFailed();

  /// Makes the account code one more way into the account that is signed in.
  static void PF_LinkGameService(const std::string& serverAuthCode);
  /// Makes this the account's latest device, and then logs in with it.
  static void LinkThisDevice();
};

}  // namespace clank
