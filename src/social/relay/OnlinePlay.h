#pragma once

#include <string>

#include "core/parts/GameMode.h"
#include "core/services/Service.h"

namespace clank {

/// What the relay needs of the fight and of the robots' publication, which sit above it. The online fight provides
/// it; without it nothing is published or fetched, and nobody is sent back to the menu.
class OnlinePlay {
 public:
  virtual ~OnlinePlay() = default;

  /// Publishes all three of the player's robots of that mode, so that the other player gets the whole line-up.
  virtual void PublishLineUp(EGameMode /*mode*/) {}
  /// Fetches the other player's published robots of that mode for the online fight. It ends in the league's
  /// robot-data event of that mode, with the online kind.
  virtual void DownloadOpponent(const std::string& /*playerID*/, EGameMode /*mode*/) {}
  /// The other player is gone: back to the menu, with the control settings as they were.
  virtual void BackToMainMenu() {}
};

}  // namespace clank
