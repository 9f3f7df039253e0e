#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/CSingleton.h"
#include "engine/scene/TimedStep.h"
#include "platform/ads/AdNetwork.h"

namespace clank {

/// Shows the rewarded ads, the interstitials and the rewarded ad break after a fight, through the ad network in use.
/// A screen asks for a rewarded ad with ShowAd(adIndex); the reward comes back to every listener as
/// CEventPlayer_FinishedNimbusWatchAd with that index, and each listener pays only for its own:
///
/// | Index | Asked for by | Reward |
/// |---|---|---|
/// | 0 | the crate unlock screen | the base rack's unlock is 1800 s shorter |
/// | 1 | the not-enough-gems panel | 10 gems |
/// | 2 | the underground crate unlock screen | the underground rack's unlock is 1800 s shorter |
/// | 3 | the watch-an-ad crate offer | a Legendary crate, 10,000 coins and 15 gems |
/// | 4, 5 | the shop's free-crate upgrade (base, underground) | the free crate is a Super one |
///
/// A closed interstitial is told as CEventPlayer_FinishedWatchAd(2). Loading starts 5.5 s after launch; the first
/// rewarded ad is asked for at 9.5 s.
class AppodelAdManager final : public CSingleton<AppodelAdManager> {
 public:
  /// Shows a rewarded ad for that index. With none loaded it asks for one and shows nothing, silently: the player
  /// taps again. Ignored for 1 s after a reward.
  static void ShowAd(int adIndex);
  static void NimbusShowAd(int adIndex);
  /// Shows the loaded interstitial, or asks for one. Never after the instant crate or ad removal was bought.
  static void ShowInterstitialAd();
  /// Shows the held rewarded ad break, whose reward CGameMode::FinishWatchRewardedInterstitialAd applies.
  void ShowRewardedInterstitialAd();

  void RequestInterstitial();
  void CreateAndLoadRewardedAd();
  void RequestRewardedInterstitial();

  // What the ads tell. They are public for tests.
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void HandleRewardedAdLoadFailed(const std::string& error);
  void HandleOnInterstitialClosed();
  void HandleOnInterstitialFailedToLoad(const std::string& error);
  void HandleRewardedInterstitialLoaded(std::shared_ptr<Ad> ad);
  void HandleRewardedInterstitialEarnedReward();

  std::vector<std::string> m_AdmobRewardedIDList;
  int m_CurrentAdmobAdListIndex = 0;
  std::shared_ptr<Ad> rewardedAd;
  std::shared_ptr<Ad> rewardedAdPreload;
  int m_RewardedAdFailRetryAmount = 0;
  bool m_RefreshRewardAdFail = false;
  bool m_CanGetAdReward = true;
  int m_NimbusAdIndex = 0;

  std::vector<std::string> m_AdmobInterstittialIDList;
  int m_CurrentInterstittialListIndex = 0;
  std::shared_ptr<Ad> interstitial;
  int m_InterstittialAdFailRetryAmount = 0;

  std::vector<std::string> m_RewardInterstitialIDList;
  std::shared_ptr<Ad> m_RewardedInterstitialAd;
  bool m_IsRewardedInterstitialLoaded = false;

 private:
  void Awake() override;
  TimedStep InitialLoading();
  TimedStep RewardCoolDown();
  TimedStep RewardedBackOff();
  AdCallbacks RewardedCallbacks(bool withFailure);

  /// A rewarded ad break that is still loading.
  std::shared_ptr<Ad> m_PendingRewardedInterstitial;
};

}  // namespace clank
