#pragma once

namespace clank {

/// Publishes the player's robots for others to fight. Nothing is sent yet.
struct RobotUpload {
  static void UpdatePlayerRobotData(bool /*isMasteryUpdate*/) {}
  static void UpdatePlayerUGRobotData() {}
};

}  // namespace clank
