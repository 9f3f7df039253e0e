#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace clank {

/// Shows a sprite on the unit square in its object's x and y: a cloud, a shaft of light, a pool of it on the floor.
class SpriteRenderer : public Visual {
 public:
  /// `glow` goes from 0, which covers what is behind, to 1, which only adds light.
  SpriteRenderer(ESprite shape, const Color& color, float glow = 1) : m_Shape(shape), m_Color(color), m_Glow(glow) {}

  void Draw(DrawList& list) const override;

 private:
  ESprite m_Shape;
  Color m_Color;
  float m_Glow;
};

}  // namespace clank
