#pragma once

#include "platform/ads/AdNetwork.h"

namespace clank {

/// Serves placeholder ads, for a build without an ad network. An ad loads after a short delay, or fails with "no fill"
/// while filling is switched off. Shown, it covers every screen with a notice that it is a stand-in and a short
/// countdown, and holds the scene meanwhile. Letting the countdown run out earns the reward (of a rewarded format)
/// and closes it; Skip only closes it. Its switches and tallies are kept in "ads.json" in the data directory.
class StandInAdNetwork final : public AdNetwork {
 public:
  void Initialize(bool hasConsent) override;
  std::shared_ptr<Ad> CreateAd(EAdFormat format, const std::string& unitId) override;

  // For tests and the driver. They work on the stand-in whether or not it is the network in use.

  /// Whether loads succeed from now on. Kept in the data directory.
  static void SetFills(bool fills);
  /// Seconds from Load to its answer, and of the countdown. Kept in the data directory.
  static void SetTimes(double loadSeconds, double countdownSeconds);
  /// Whether Initialize has been called in this run, and with which answer.
  static bool IsInitialized();
  static bool HasConsent();
  /// How many ads have been shown, in all runs.
  static int Impressions();

  static bool IsShowing();
  /// Ends the ad on screen as if its countdown had run out, or as if Skip had been pressed.
  static void FinishShowing();
  static void SkipShowing();
};

}  // namespace clank
