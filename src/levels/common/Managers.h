#pragma once

namespace clank {

class GameObject;

/// Sees to it that the managers which last for the whole run exist. Every level's builder calls it first; only the
/// first call creates them.
void AddManagers(GameObject& level);

}  // namespace clank
