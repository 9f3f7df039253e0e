#pragma once

#include "engine/model/Shape.h"

namespace clank {

/// Adds every copy of a shape to `mesh`, moved by `placement`, and widens the mesh's bounds. The shape is not a group.
/// Texture u runs from 0 to 1 along the shape, and v is the distance round its outline.
void AddShape(Mesh& mesh, const Shape& shape, const glm::mat4& placement = glm::mat4(1));

}  // namespace clank
