#pragma once

#include <functional>
#include <memory>
#include <string>

// What the game asks of an ad network. The one in use serves ads by unit id; until a real one is put in with
// AdNetwork::Use, the stand-in of StandInAdNetwork.h serves placeholders.

namespace clank {

enum class EAdFormat { Rewarded, Interstitial, RewardedInterstitial };

/// What an ad tells its owner. Each call comes in a later frame than what caused it, never inside a call to the ad,
/// so a callback may destroy or replace its own ad. Any of them may be left empty.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opened;
  /// Only a rewarded format earns, and always before it closes.
  std::function<void()> earnedReward;
  std::function<void()> closed;
};

/// One ad of one unit. It loads, shows once, and may then be loaded again.
class Ad {
 public:
  virtual ~Ad() = default;

  /// Replaces the callbacks that were set before.
  void SetCallbacks(AdCallbacks callbacks) { m_Callbacks = std::move(callbacks); }
  const AdCallbacks& Callbacks() const { return m_Callbacks; }

  /// Asks the network for an ad; `loaded` or `failedToLoad` follows. Ignored while loading or showing.
  virtual void Load() = 0;
  /// Loaded and not yet shown.
  virtual bool IsLoaded() const = 0;
  /// Shows it over the game; `opened`, then perhaps `earnedReward`, then `closed` follow. Without a loaded ad it does
  /// nothing. Afterwards the ad is no longer loaded.
  virtual void Show() = 0;
  /// Drops it; no callback comes after this.
  virtual void Destroy() = 0;

 private:
  AdCallbacks m_Callbacks;
};

/// The ad network as a whole.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// The network that is in use: the stand-in, unless another was put in.
  static AdNetwork& Current();
  /// Puts in another network, such as a real one or a test's.
  static void Use(std::unique_ptr<AdNetwork> network);

  /// Starts the network. `hasConsent` is the player's answer to the consent question; ads are served either way.
  virtual void Initialize(bool hasConsent) = 0;
  /// A new ad, not yet loaded.
  virtual std::shared_ptr<Ad> CreateAd(EAdFormat format, const std::string& unitId) = 0;
};

}  // namespace clank
