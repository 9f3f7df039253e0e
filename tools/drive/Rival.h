#pragma once

#include <string>
#include <string_view>
#include <vector>

// Other players, for the scripts that fight them.

namespace clank::drive {

/// Puts another player on the built-in server as its own game would: a new account named `name`, with `points` global
/// points of the season, and the tier, mastery, tags and base robots of the fixture profile `profile`. Throws when the
/// game plays on a shared server, or the server refuses.
void AddRival(const std::string& name, int points, std::string_view profile);

/// The same, in the underground's league: a new account named `name`, `wins` fights past the start of the season, with
/// the profile's underground robots published as its own game would.
void AddUGRival(const std::string& name, int wins, std::string_view profile);

/// Runs an operator's command of `clankfray-server admin` on the built-in server, such as {"house-off"}, and returns
/// what it prints. Throws when the game plays on a shared server, or the command fails.
std::string RunServerAdmin(const std::vector<std::string>& words);

}  // namespace clank::drive
