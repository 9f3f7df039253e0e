#pragma once

#include <string>

namespace clank {

/// What the game tells the operator of its own troubles. The crash reports and the save guard use it, below the
/// account. A base of PlayFabLogin.
struct Diagnostics {
  /// Adds a line to the player's diagnostics.
  static void UpdateOnlineDebugText(const std::string& debugText);
};

}  // namespace clank
