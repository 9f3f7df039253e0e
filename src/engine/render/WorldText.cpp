/*
 * Adds a caption at the object's place on screen, smaller the deeper it lies.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace clank {

void WorldText::Draw(DrawList& list) const {
  const std::optional<Vec3> onScreen = list.camera->WorldToScreenPoint(Node().Position());
  if (!onScreen || m_Text.empty()) return;
  // Height 0.5 at scale 1, 1000 pixels per unit and depth 10 gives 50 pixels.
  const float height = m_Height * std::abs(Node().WorldPose().scale.y) * list.camera->PixelsPerUnit() / onScreen->z;
  list.captions.push_back({m_Text, Vec2(*onScreen), height, m_Color});
}

}  // namespace clank
