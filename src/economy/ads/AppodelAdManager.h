#pragma once

namespace clank {

/// Shows ads and reports their rewards. There is no ad service yet.
class AppodelAdManager {
 public:
  /// When the ad grants its reward, CGameMode::FinishWatchRewardedInterstitialAd is called.
  static void ShowRewardedInterstitialAd() {}
  /// Shows rewarded ad `adIndex`; its reward comes back as CEventPlayer_FinishedNimbusWatchAd with the index.
  static void ShowAd(int /*adIndex*/) {}
};

}  // namespace clank
