#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace clank {

enum class ESprite { Soft, Disc, Puff, Ring, Spark, Star, Shard, Bolt, Slash, Flame, Beam };

/// A soft-edged picture on a flat quad in the world.
struct Sprite {
  ESprite shape = ESprite::Soft;
  Vec3 center{0};
  /// From the centre to the middle of the quad's right edge, and of its top edge.
  Vec3 right{0};
  Vec3 up{0};
  Color color = kWhite;
  /// 0 covers what is behind it, like smoke; 1 only adds light, like a flash.
  float glow = 0;
};

/// The pictures of all shapes, side by side in the order of ESprite. A pixel is RGBA: brightness thrice, then opacity.
struct SpriteAtlas {
  static constexpr int kCellSize = 128;

  static SpriteAtlas Paint();

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace clank
