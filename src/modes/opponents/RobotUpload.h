#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/parts/GameMode.h"

namespace clank {

/// Publishes the player's robots, for other players to fight. A base of PlayFabLogin.
struct RobotUpload {
  /// One text for each of the three robots. An empty one leaves what was published before.
  using RobotTexts = std::array<std::string, 3>;

  /// Publishes the selected base robot, or at a reincarnation all three without their colours. Whatever is sent takes
  /// the player's current name as its owner's.
  static void UpdatePlayerRobotData(bool isMasteryUpdate);
  /// Publishes the selected underground robot.
  static void UpdatePlayerUGRobotData();
  /// Publishes all three robots of the mode with their colours, an empty slot as a robot without parts, so that a
  /// friend in an online fight meets the whole line-up and nothing that was published before in its place.
  static void PublishLineUp(EGameMode gameMode);

  static void SetUserReadOnlyRobotData(const RobotTexts& robotData, const RobotTexts& robotColorData,
                                       bool isMasteryUpdate);
  static void SetUserReadOnlyUGRobotData(const RobotTexts& robotData, const RobotTexts& robotColorData);
  /// The server allows this only for the history of title matches. `onAnswer` hears of success and failure alike.
  static void RemovePlayerReadOnlyData(const std::vector<std::string>& keysToRemoveList,
                                       std::function<void()> onAnswer = {});
};

}  // namespace clank
