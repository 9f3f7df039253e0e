/*
 * Turns the object's pose into one sprite, halving the scale because a sprite's axes run from
 * centre to edge.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace clank {

void SpriteRenderer::Draw(DrawList& list) const {
  const Pose& pose = Node().WorldPose();
  const Vec3 half = pose.scale / 2.0f;
  list.sprites.push_back({m_Shape, pose.position, Node().Right() * half.x, Node().Up() * half.y, m_Color, m_Glow});
}

}  // namespace clank
