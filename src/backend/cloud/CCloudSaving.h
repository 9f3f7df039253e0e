#pragma once

namespace clank {

/// Signs the player in to the game service. That is not available yet, so the screens leave out its buttons.
class CCloudSaving {
 public:
  static bool IsAvailable() { return false; }
  static bool IsAuthenticated() { return false; }
  static void ConnectGameService() {}
  static void SignOut() {}
};

}  // namespace clank
