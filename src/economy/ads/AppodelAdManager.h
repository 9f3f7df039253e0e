#pragma once

namespace clank {

/// Shows ads and reports their rewards. There is no ad service yet.
class AppodelAdManager {
 public:
  /// When the ad grants its reward, CGameMode::FinishWatchRewardedInterstitialAd is called.
  static void ShowRewardedInterstitialAd() {}
};

}  // namespace clank
