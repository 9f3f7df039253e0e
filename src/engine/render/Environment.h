#pragma once

#include "engine/render/Visual.h"

namespace clank {

/// The sky, and the light and haze that come from it.
struct Atmosphere {
  Color zenith{0.07f, 0.09f, 0.13f, 1};
  /// Also the colour of the fog, so that the distance melts into the sky.
  Color horizon{0.17f, 0.2f, 0.26f, 1};
  /// The light that falls on what faces up, and on what faces down.
  Color ambientAbove{0.5f, 0.56f, 0.68f, 1};
  Color ambientBelow{0.3f, 0.27f, 0.26f, 1};
  /// The distances from the camera at which fog begins and at which it hides everything.
  float fogStart = 100;
  float fogEnd = 400;
  /// How much darker the corners of the picture are than its centre, from 0 to 1.
  float vignette = 0;
};

/// Gives the picture its atmosphere. The one enabled last counts.
class Environment : public Visual {
 public:
  explicit Environment(const Atmosphere& atmosphere = {}) : m_Atmosphere(atmosphere) {}

  void Draw(DrawList& list) const override;

  Atmosphere m_Atmosphere;
};

}  // namespace clank
