/*
 * Guards the interstitials of AppodelAdManager behind a chain of conditions held in the profile
 * and GameInstance. A request is a flag, m_DoInterstitialAdCheck, which ForceShowAd sets and a
 * passed check consumes. Loading the main menu runs the check too, so a request turned down
 * earlier can still be met there.
 */
#include "economy/ads/InterstitialAdListener.h"

#include <algorithm>

#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/AppodelAdManager.h"
#include "modes/championship/Championship.h"

namespace clank {
namespace {

constexpr double kShortestInterval = 30;
constexpr double kLongestInterval = 60;

// Rank 8 is enough at age 0, and age 3 at any rank; age 2 with rank 2 is not.
bool IsEstablished() {
  const int age = GameInstance::m_PlayerAge;
  const int rank = CPlayerData::m_PlayerRank;
  return (age >= 1 && rank >= 3) || rank >= 8 || age >= 3;
}

}  // namespace

void InterstitialAdListener::Awake() {
  if (!KeepFirstInstance()) return;
  ListenWhileEnabled(&InterstitialAdListener::CPlayer_OnGameDataFinishLoaded);
}

void InterstitialAdListener::ForceShowAd() {
  GameInstance::m_DoInterstitialAdCheck = true;
  ShowInterstitialAdCheck();
}

// With whole ages and counts the result is either 30 or 60: age 4 and no ads watched give 0,
// raised to 30; one ad watched gives 100, cut to 60.
double InterstitialAdListener::Interval() {
  const double interval = 400.0 - 100.0 * GameInstance::m_PlayerAge + 100.0 * CPlayerData::m_TotalWatchAdCount;
  return std::clamp(interval, kShortestInterval, kLongestInterval);
}

void InterstitialAdListener::ShowInterstitialAdCheck() {
  if (CPlayerData::m_TotalIAPPurchaseCount > 0) return;
  if (!IsEstablished()) {
    CPlayerData::ShowIntAdTimePassed = 0;  // The interval counts only from then on.
    return;
  }
  if (CPlayerData::m_InstantCratePurchased || CPlayerData::m_InstantCrateFreeActivated ||
      CPlayerData::m_RemoveAdsSubscribed) {
    return;
  }
  if (Championship::m_ChampionshipInstantWin || !CPlayerData::m_HasFinishedTutorial) return;
  // Must come before the flag is consumed, so a request made too early stays pending.
  if (CPlayerData::ShowIntAdTimePassed <= Interval()) return;

  GameInstance::m_ShowingInterstitialAd = false;
  if (!std::exchange(GameInstance::m_DoInterstitialAdCheck, false)) return;
  GameInstance::m_ShowingInterstitialAd = true;
  CPlayerData::ShowIntAdTimePassed = 0;
  AppodelAdManager::ShowInterstitialAd();
}

void InterstitialAdListener::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  if (GameInstance::m_CurrentSceneIndex == FightType::kMainMenu) ShowInterstitialAdCheck();
}

}  // namespace clank
