#pragma once

#include "engine/render/Visual.h"

namespace clank {

enum class ELight {
  /// Shines along its object's +z, gleams on paint and casts the shadows.
  Key,
  /// Shines along its object's +z, most of all on outlines.
  Rim,
  /// Shines all round its object.
  Point
};

/// A source of light. The key light and the rim light that were enabled last count, and the first few point lights.
class Light : public Visual {
 public:
  static constexpr int kMaxPointLights = 4;

  Light(ELight kind, const Color& color, float intensity = 1, float range = 5)
      : m_Kind(kind), m_Color(color), m_Intensity(intensity), m_Range(range) {}

  void Draw(DrawList& list) const override;

  ELight m_Kind;
  Color m_Color;
  float m_Intensity;
  /// Where a point light has faded to nothing.
  float m_Range;
};

}  // namespace clank
