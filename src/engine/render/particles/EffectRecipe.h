#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace clank {

/// Which way a particle's picture lies.
enum class EFacing {
  Camera,
  /// Towards the camera, with its top along its motion.
  Motion,
  /// Flat, across the effect's y.
  Up,
  /// Flat, across the effect's z.
  Forward
};

/// Each particle draws its own number from `low` to `high`.
struct Span {
  float low = 0;
  float high = 0;
};

/// One kind of particle in an effect. docs/content.md explains the fields.
struct Emitter {
  ESprite sprite = ESprite::Soft;
  EFacing facing = EFacing::Camera;
  int burst = 0;
  float rate = 0;
  float delay = 0;
  /// Seconds for which `rate` holds; empty for ever.
  std::optional<float> time;
  Span life;

  Vec3 at{0};
  Vec3 box{0};
  float radius = 0;
  Vec3 direction = kUp;
  Span spread;
  Span speed;
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  bool attached = false;

  Span size;
  float grow = 1;
  float aspect = 1;
  float stretch = 0;
  Span angle;
  Span spin;
  float front = 0;
  /// Spread evenly over a particle's life.
  std::vector<Color> colors;
  Span glow;
};

/// The light that an effect throws on its surroundings.
struct EffectLight {
  Color color = kWhite;
  float intensity = 0;
  float range = 0;
  /// Seconds in which it dies down; empty for a steady light.
  std::optional<float> time;
};

/// What one file in content/effects/ describes.
struct EffectRecipe {
  /// The recipe of that name. It is read once and kept. A bad one throws a ContentError.
  static const EffectRecipe& Load(std::string_view name);

  std::vector<Emitter> emitters;
  std::optional<EffectLight> light;
  /// Seconds until the last particle is gone; 0 when some emitter never stops.
  float duration = 0;
};

}  // namespace clank
