#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace clank {

class ContentValue;

/// How a mesh's four surfaces look. A plain value: every renderer has its own copies.
struct Material {
  Color primary{0.62f, 0.66f, 0.72f, 1};
  Color secondary{0.95f, 0.62f, 0.15f, 1};
  Color metal{0.62f, 0.65f, 0.7f, 1};
  Color glow{0.3f, 0.9f, 1, 1};

  /// How sharply the surfaces mirror the lights and the sky: 0 is chalk, 1 is lacquer.
  float gloss = 1;
  /// Below 1 the mesh is see-through, most of all where it faces the camera, like a bubble.
  float opacity = 1;
  /// Adds its light to what is behind it, for force fields and beams.
  bool additive = false;
  /// Dark grooves for each unit of texture v, as on a belt. They move with `textureOffset`.
  float stripes = 0;
  Vec2 textureOffset{0};

  /// Shifts of the red, green and blue of the two paints, each from -1 to 1. Zero is the factory colour.
  Vec3 primaryTint{0};
  Vec3 secondaryTint{0};
  /// Multiplies every surface.
  Color colorTint = kWhite;

  /// Sets "_TintColor" (`primaryTint`), "_TintColor2" (`secondaryTint`) or "_ColorTint". Any other name throws.
  void SetVector(std::string_view property, const glm::vec4& value);
  /// Sets the offset of "_Diffuse". Any other name throws.
  void SetTextureOffset(std::string_view property, Vec2 offset);

  bool IsSeeThrough() const { return additive || opacity < 1; }
  bool operator==(const Material&) const = default;
};

/// The colour that `paint` takes under a tint. No tint turns it pitch black, blank white or neon.
Color Tinted(const Color& paint, const Vec3& tint);

/// `base` with the changes in a record of content, whose keys are the fields from `primary` to `stripes`.
Material ReadMaterial(const ContentValue& record, Material base);

}  // namespace clank
