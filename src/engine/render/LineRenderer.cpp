/*
 * Draws the line as glowing discs laid end to end, each turned about the line towards the camera.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace clank {

void LineRenderer::Draw(DrawList& list) const {
  constexpr int kMostDashes = 256;
  // At least 1, since the step is divided by it.
  const int dashes = Clamp(RoundToInt(m_TextureScale.x), 1, kMostDashes);
  const Vec3 step = (m_Points[1] - m_Points[0]) / static_cast<float>(dashes);
  const Vec3 across = Normalized(glm::cross(step, list.camera->Node().Forward())) * m_Width * m_TextureScale.y;
  for (int dash = 0; dash < dashes; ++dash) {
    // Four dashes have their centres at 1/8, 3/8, 5/8 and 7/8 of the line.
    const Vec3 center = m_Points[0] + step * (static_cast<float>(dash) + 0.5f);
    list.sprites.push_back({ESprite::Disc, center, across / 2.0f, step / 2.0f, m_Color, 1});
  }
}

}  // namespace clank
