#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace clank {

/// The corners of a flat polygon that does not cross itself, in either direction.
using Outline = std::vector<Vec2>;

/// The outline with every edge moved inwards by `distance`, or by less where there is no room.
Outline Inset(const Outline& outline, float distance);

/// The outline with each corner cut off `distance` along its edges. Even-numbered edges of the result are the cuts.
Outline Chamfer(const Outline& outline, float distance);

/// Triangles that fill the outline, as indices that run in its direction.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace clank
