#pragma once

namespace clank {

/// Wipes the profile.
class ResetGame {
 public:
  /// Resets the profile now, and has the main file deleted at the next launch or level load.
  static void ResetGameData();
  /// Carries that deletion out, if one is waiting.
  static void DeleteMainFileIfAsked();
};

}  // namespace clank
