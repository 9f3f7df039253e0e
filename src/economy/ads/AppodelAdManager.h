#pragma once

#include "core/events/ShopEvents.h"
#include "core/framework/CEventManager.h"

namespace clank {

/// Shows ads and reports their rewards. There is no ad service yet.
class AppodelAdManager {
 public:
  /// When the ad grants its reward, CGameMode::FinishWatchRewardedInterstitialAd is called.
  static void ShowRewardedInterstitialAd() {}

  /// A rewarded ad for the screen that asks with this index; CEventPlayer_FinishedNimbusWatchAd brings the reward.
  /// Until there is an ad service, the reward comes at once.
  static void ShowAd(int adIndex) { CEventManager::QueueEvent(CEventPlayer_FinishedNimbusWatchAd{adIndex}); }
  /// The same, from the other ad network.
  static void NimbusShowAd(int adIndex) { ShowAd(adIndex); }
};

}  // namespace clank
