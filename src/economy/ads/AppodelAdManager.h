#pragma once

namespace clank {

/// Shows ads and reports their rewards. There is no ad service yet.
class AppodelAdManager {
 public:
  /// When the ad grants its reward, CGameMode::FinishWatchRewardedInterstitialAd is called.
  static void ShowRewardedInterstitialAd() {}
  /// Shows the rewarded ad of that index; its reward comes as CEventPlayer_FinishedNimbusWatchAd.
  static void ShowAd(int /*adIndex*/) {}
};

}  // namespace clank
