#pragma once

namespace clank {

/// Full-screen ads between fights.
class InterstitialAdListener {
 public:
  /// Shows one now, if one is ready.
  static void ForceShowAd() {}
};

}  // namespace clank
