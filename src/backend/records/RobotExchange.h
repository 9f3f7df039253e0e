#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/parts/CustomMachineData.h"
#include "core/parts/MachineStruct.h"

namespace clank {

/// A robot as it is published to other players: one plain text of models and totals, and one of colours.
struct RobotExchange {
  /// The models, attacks and HP of a robot's parts, and nothing else of it.
  static CustomMachineData DescribeParts(MachineStruct machine);
  /// Both are empty for a robot without a core.
  static std::string EncryptRobotDataToString(MachineStruct machine, EGameMode gameMode);
  static std::string EncryptRobotColorDataToString(const MachineStruct& machine);
  /// One tint component as a channel value, 255 for 1. It is not clamped.
  static int PercentToColorValue(float percent);

  /// A player's robot 0, 1 or 2, painted from the colour text in `publishedData`, that player's values by key. None
  /// when the text is too short or names a model that this version does not have.
  static std::optional<CustomMachineData> DecryptRobotStringDataToMachine(
      std::string_view robotData, const std::map<std::string, std::string>& publishedData, int index);
};

}  // namespace clank
