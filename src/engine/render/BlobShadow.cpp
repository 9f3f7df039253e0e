/*
 * Lays a round shadow under the object each frame; the object's height changes neither its size
 * nor its opacity.
 */
#include "engine/render/BlobShadow.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace clank {

void BlobShadow::Draw(DrawList& list) const {
  constexpr float kOpacity = 0.45f;
  const Pose& pose = Node().WorldPose();
  const float radius = m_Radius * std::abs(pose.scale.x);
  list.AddFloorShadow({pose.position.x, pose.position.z}, {radius, 0}, {0, radius}, kOpacity);
}

}  // namespace clank
