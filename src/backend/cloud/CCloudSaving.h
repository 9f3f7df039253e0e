#pragma once

#include "core/framework/CSingleton.h"
#include "platform/account/GameService.h"

namespace clank {

/// Starts the login at launch, by the way that the player took last time, and turns a sign-in to the game service into
/// a login or a link.
class CCloudSaving final : public CSingleton<CCloudSaving> {
 public:
  static bool IsAuthenticated() { return GameService::IsAuthenticated(); }

  /// Tests the connection, and signs in to the game service unless the player has already.
  static void ConnectGameService();
  /// The next launch logs in with the device's id.
  static void SignOut() { GameService::SignOut(); }

  /// Logs in with the account code, or links it to the account that is logged in.
  static void LoadExternalAuthenticationCredentials();

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace clank
