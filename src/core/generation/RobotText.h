#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/parts/CustomMachineData.h"

// A robot's models, totals and names as one line of text, each field followed by "_". Tints are not part of it.

namespace clank {

std::string WriteRobotText(const CustomMachineData& robot);

/// A real player's robot, or none when the text is too short. A field that is no number reads as 0; model numbers are
/// taken as they come.
std::optional<CustomMachineData> ReadRobotText(std::string_view text);

/// Whether this version of the game has every model that the robot names.
bool HasOnlyKnownModels(const CustomMachineData& robot);

/// A name with blanks in place of the separators "_" and ",".
std::string WithoutSeparators(std::string name);

}  // namespace clank
