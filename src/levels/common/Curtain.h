#pragma once

namespace clank {

class GameObject;

/// Adds the loading curtain, which every level needs.
void AddCurtain(GameObject& level);

}  // namespace clank
