/*
 * Paints the sprite shapes into one strip of square cells. Each shape is a function from a point
 * to a brightness and an opacity, and Paint calls the one whose cell holds the pixel. The table of
 * functions ties a cell's place to its ESprite value.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/Enum.h"

namespace clank {
namespace {

// Each shape gives the brightness and the opacity of a point, whose x and y go from -1 to 1.

float Falloff(float distance, float reach) {
  // Full at distance 0 and gone at reach, which must be above zero for smoothstep.
  return 1 - glm::smoothstep(0.0f, reach, std::abs(distance));
}

Vec2 Soft(Vec2 point) {
  const float near = std::max(1 - glm::length(point), 0.0f);
  return {1, near * near * (2 - near)};
}

Vec2 Disc(Vec2 point) {
  return {1, 1 - glm::smoothstep(0.4f, 1.0f, glm::length(point))};
}

Vec2 Puff(Vec2 point) {
  // The x, y and radius of each billow, from the back to the front.
  constexpr Vec3 kBillows[] = {{-0.42f, -0.3f, 0.45f}, {0.2f, -0.46f, 0.44f}, {0.5f, 0.02f, 0.43f},
                               {0.2f, 0.45f, 0.47f},   {-0.4f, 0.3f, 0.46f},  {-0.02f, 0, 0.56f}};
  Vec2 result{0.7f, 0};
  for (const Vec3& billow : kBillows) {
    const Vec2 offset = (point - Vec2(billow)) / billow.z;
    const float cover = 1 - glm::smoothstep(0.55f, 1.0f, glm::length(offset));
    // Each billow covers those before it, and is brighter towards its top.
    result = Lerp(result, Vec2(Clamp01(0.84f + 0.3f * offset.y), 1), cover);
  }
  return result;
}

Vec2 Ring(Vec2 point) {
  const float outside = glm::length(point) - 0.88f;
  // The rim peaks at radius 0.88 and ends at 0.96; inside it, a faint haze reaches in to 0.48.
  return {1, std::max(Falloff(outside, 0.08f), outside < 0 ? 0.35f * Falloff(outside, 0.4f) : 0)};
}

Vec2 Spark(Vec2 point) {
  const float ahead = (point.y + 1) / 2;
  const float tip = 1 - glm::smoothstep(0.6f, 1.0f, point.y);
  const float streak = Falloff(point.x, 0.25f + 0.75f * ahead) * std::sqrt(ahead) * tip;
  return {1, Clamp01(1.6f * streak)};
}

Vec2 Star(Vec2 point) {
  // The point (0.25, 0) gives 0.5 and is fully lit, but (0.25, 0.25) gives 1 and is dark, which
  // leaves four rays along the axes.
  const float rays = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
  return {1, Clamp01(1 - glm::smoothstep(0.55f, 1.0f, rays) + 0.6f * Soft(point * 1.4f).y)};
}

Vec2 Shard(Vec2 point) {
  // This is 0 at the widest place, y = -0.3, and 1 at the tips, y = 0.95 and y = -0.95.
  const float along = point.y > -0.3f ? (point.y + 0.3f) / 1.25f : (-0.3f - point.y) / 0.65f;
  return {point.x < 0 ? 1 : 0.68f, 1 - glm::smoothstep(0.88f, 1.0f, std::abs(point.x) / 0.55f + along)};
}

Vec2 Bolt(Vec2 point) {
  constexpr float kKinks[] = {0, 0.22f, -0.18f, 0.1f, -0.38f, 0.3f, 0.05f, 0.26f, -0.1f, 0};
  const float place = (point.y + 1) / 2 * (std::size(kKinks) - 1);
  const int kink = FloorToInt(place);
  // Needs y below 1, or kink + 1 would run past the table. Paint's topmost sample gives a place of
  // about 8.96, so kink stays at 8.
  const float aside = point.x - Lerp(kKinks[kink], kKinks[kink + 1], place - static_cast<float>(kink));
  const float ends = 1 - glm::smoothstep(0.7f, 1.0f, std::abs(point.y));
  return {1, Clamp01(1.3f * Falloff(aside, 0.1f) + 0.3f * Falloff(aside, 0.5f)) * ends};
}

Vec2 Slash(Vec2 point) {
  // The floor keeps the reach above zero at the ends.
  const float width = std::max(1 - point.y * point.y, 0.001f);
  const float aside = point.x - 0.45f * width + 0.2f;
  return {1, Clamp01(1.2f * Falloff(aside, (aside > 0 ? 0.06f : 0.3f) * width)) * std::sqrt(width)};
}

Vec2 Flame(Vec2 point) {
  const float rise = (point.y + 1) / 2;
  const float width = 2.2f * std::sqrt(rise) * (1 - rise);
  return {1, Clamp01(1.4f * Falloff(point.x, width)) * glm::smoothstep(0.0f, 0.2f, rise) * (1 - rise * rise)};
}

Vec2 Beam(Vec2 point) {
  const float rise = (point.y + 1) / 2;
  return {1, Falloff(point.x, 0.1f + 0.9f * rise) * glm::smoothstep(0.0f, 0.03f, rise) * (1 - rise)};
}

// The order must follow ESprite; the assertion below compares only the counts.
constexpr Vec2 (*kShapes[])(Vec2) = {Soft, Disc, Puff, Ring, Spark, Star, Shard, Bolt, Slash, Flame, Beam};
static_assert(std::size(kShapes) == kEnumCount<ESprite>);

}  // namespace

SpriteAtlas SpriteAtlas::Paint() {
  SpriteAtlas atlas{.width = kCellSize * static_cast<int>(std::size(kShapes)), .height = kCellSize};
  for (int y = 0; y < atlas.height; ++y) {
    for (int x = 0; x < atlas.width; ++x) {
      // Samples pixel centres: pixels 0 and 127 of a cell map to about -0.992 and 0.992.
      const Vec2 value = kShapes[x / kCellSize]((Vec2(x % kCellSize, y) + 0.5f) * (2.0f / kCellSize) - 1.0f);
      for (const float channel : {value.x, value.x, value.x, value.y}) {
        // Shapes must stay within 0 to 1, because the cast to a byte does not clamp.
        atlas.pixels.push_back(static_cast<std::uint8_t>(RoundToInt(channel * 255)));
      }
    }
  }
  return atlas;
}

}  // namespace clank
