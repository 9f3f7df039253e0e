#pragma once

#include "core/framework/CSingleton.h"

namespace clank {

struct CEventPlayer_GameDataFinishLoaded;

/// Decides when an interstitial may interrupt: never for a player who has bought anything, only for an established
/// one, and at most once an interval that grows with each ad watched (30 to 60 s).
class InterstitialAdListener final : public CSingleton<InterstitialAdListener> {
 public:
  /// Asks for an interstitial and runs the rule at once. For the end screens of fights.
  static void ForceShowAd();
  /// Shows the interstitial if one is wanted (GameInstance::m_DoInterstitialAdCheck) and the rule allows it.
  static void ShowInterstitialAdCheck();
  /// Seconds that must pass between two interstitials.
  static double Interval();

 private:
  void Awake() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
};

}  // namespace clank
