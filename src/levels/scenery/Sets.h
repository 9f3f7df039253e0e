#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace clank {

/// Adds a child of `parent`, named `name`, that shows the set content/scenery/<name>.json: a model with its sky,
/// lights, sprites and effects. The child is inactive, and is filled when it is first activated, so a level pays only
/// for the sets that it shows.
GameObject& AddSet(GameObject& parent, std::string_view name);

}  // namespace clank
