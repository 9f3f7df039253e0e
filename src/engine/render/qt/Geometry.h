#pragma once

#include <QQuick3DGeometry>

#include "engine/render/DrawList.h"

namespace clank {

/// Fills `geometry` with one slot of a mesh, for Surface.vert.
void FillWithMesh(QQuick3DGeometry& geometry, const Mesh& mesh, std::size_t slot);

/// Fills `geometry` with a frame's shadows and sprites, for Sprite.vert. It is left alone when they are as before.
void FillWithSprites(QQuick3DGeometry& geometry, const DrawList& list);

}  // namespace clank
