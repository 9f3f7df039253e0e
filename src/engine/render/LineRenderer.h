#pragma once

#include <array>

#include "engine/render/Visual.h"

namespace clank {

/// A glowing, dashed line between two points of the world.
class LineRenderer : public Visual {
 public:
  explicit LineRenderer(float width = 0.1f, const Color& color = kWhite) : m_Width(width), m_Color(color) {}

  /// `index` is 0 or 1.
  Vec3 Point(std::size_t index) const { return m_Points.at(index); }
  void SetPoint(std::size_t index, const Vec3& position) { m_Points.at(index) = position; }

  /// x is the number of dashes along the line, and y stretches them across it.
  Vec2 TextureScale() const { return m_TextureScale; }
  void SetTextureScale(Vec2 scale) { m_TextureScale = scale; }

  void Draw(DrawList& list) const override;

 private:
  std::array<Vec3, 2> m_Points{};
  Vec2 m_TextureScale{1};
  float m_Width;
  Color m_Color;
};

}  // namespace clank
