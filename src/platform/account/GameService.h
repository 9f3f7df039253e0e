#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace clank {

/// The account that follows a player from device to device. Its one credential is the account code, which the player
/// reads on one device and types in on the next. A sign-in lasts for the run.
class GameService {
 public:
  /// Hears of every sign-in and sign-out, before the call that made it returns, and of a sign-in that the player
  /// cancelled, as false. It may be empty.
  static void SetStatusListener(std::function<void(bool isAuthenticated)> listener);

  static bool IsAuthenticated();
  /// Makes an account code when this device has none. A device without one asks the player first, with the service's
  /// own sheet, unless the "gameServiceSignIn" setting gives the answer; after a cancel the player stays signed out and
  /// the listener hears false.
  static void SignIn();
  /// The player's answer on the sheet.
  static void AcceptSignIn();
  static void CancelSignIn();
  /// The device keeps its code.
  static void SignOut();

  /// Empty until this device has one. Never log it.
  static std::string AccountCode();

  /// Has the next sign-in use a code from another device. False when the text is not an account code.
  static bool UseAccountCode(std::string_view typed);
  /// The server knows the typed code, so it becomes this device's own.
  static void KeepTypedCode();
  /// Drops the typed code and, unannounced, the sign-in that was made with it. False when there was none.
  static bool ForgetTypedCode();
};

}  // namespace clank
