#pragma once

#include <string_view>
#include <vector>

namespace clank {

class GameObject;

/// Sees to it that the managers which last for the whole run exist. Every level's builder calls it first; only the
/// first call creates them.
void AddManagers(GameObject& level);

/// The services of core that no folder provides. Core goes without them quietly, so the first call of AddManagers
/// logs an error for each; in the whole game there are none.
std::vector<std::string_view> MissingCoreServices();

}  // namespace clank
