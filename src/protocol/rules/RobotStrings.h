#pragma once

#include <string_view>

// A published robot is two texts in which every field is followed by "_". Other players decode them, so the server
// stores only those that are whole.

namespace clank::protocol {

/// The game mode in a robot string's last field.
enum class ERobotLeague { Base, Underground };

/// Eleven models of which the first is a core, eight totals within what a robot can reach, two names, the mastery
/// level and the league.
bool IsRobotString(std::string_view text, ERobotLeague league);

/// Three channel values for each of the eight tints.
bool IsRobotColorString(std::string_view text);

}  // namespace clank::protocol
