#pragma once

#include <string>
#include <string_view>

// Other players, for the scripts that fight them.

namespace clank::drive {

/// Puts another player on the built-in server as its own game would: a new account named `name`, with `points` global
/// points of the season, and the tier, mastery, tags and base robots of the fixture profile `profile`. Throws when the
/// game plays on a shared server, or the server refuses.
void AddRival(const std::string& name, int points, std::string_view profile);

}  // namespace clank::drive
