#pragma once

#include <string>

#include "core/services/Service.h"

namespace clank {

/// The player's account on the server, as core keeps it up to date. The gateway provides it.
class ServerAccount {
 public:
  /// The tally of coins, gems and purchases.
  virtual void UpdateIAPData(const std::string& /*data*/) {}
  /// Adds a line to the player's diagnostics.
  virtual void UpdateOnlineDebugText(const std::string& /*debugText*/) {}
  /// The server takes only "" and "NewsletterReward".
  virtual void SetCustomCall(const std::string& /*customString*/) {}
  /// Has the time away count from now.
  virtual void SetGameStartTimestamp() {}
  /// Answers with CFabEvent_EvaluateTimePassed.
  virtual void GetGameStartTimestamp() {}
  /// Starts the career again on the server, in the base game and the underground, with a new championship round.
  virtual void ResetAllPlayerData() {}
  /// Publishes the selected base robot, or at a reincarnation all three.
  virtual void UpdatePlayerRobotData(bool /*isMasteryUpdate*/) {}
  /// The player is in no tag team any more.
  virtual void LeaveTagTeam() {}
};

}  // namespace clank
