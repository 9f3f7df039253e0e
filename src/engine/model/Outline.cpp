#include "engine/model/Outline.h"

#include <algorithm>
#include <numeric>

namespace clank {
namespace {

constexpr float kTiny = 1e-9f;

float Cross(const Vec2& a, const Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 Direction(const Vec2& from, const Vec2& to) {
  return Vec2(Normalized(Vec3(to - from, 0)));
}

/// 1 for an outline that runs anticlockwise, otherwise -1.
float Winding(const Outline& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area > 0 ? 1 : -1;
}

/// Whether the corner a, b, c can be cut off without touching the rest of the outline.
bool IsEar(const Outline& outline, const Vec2& a, const Vec2& b, const Vec2& c, float winding) {
  if (Cross(b - a, c - b) * winding < 0) return false;
  return std::none_of(outline.begin(), outline.end(), [&](const Vec2& p) {
    return Cross(b - a, p - a) * winding > kTiny && Cross(c - b, p - b) * winding > kTiny &&
           Cross(a - c, p - c) * winding >= -kTiny;
  });
}

}  // namespace

Outline Inset(const Outline& outline, float distance) {
  const std::size_t count = outline.size();
  const float winding = Winding(outline);
  std::vector<Vec2> shifts;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 in = Direction(outline[(i + count - 1) % count], outline[i]);
    const Vec2 out = Direction(outline[i], outline[(i + 1) % count]);
    const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.02f);
    shifts.push_back(mitre * winding * distance);
  }

  // An edge that is shorter than its two mitres would turn round, so its ends give way until it does not.
  constexpr int kPasses = 12;
  constexpr float kGive = 0.75f;
  for (std::size_t step = 0; step < kPasses * count; ++step) {
    const std::size_t i = step % count;
    const std::size_t next = (i + 1) % count;
    const Vec2 edge = outline[next] - outline[i];
    if (glm::dot(edge, edge + shifts[next] - shifts[i]) >= 0) continue;
    shifts[i] *= kGive;
    shifts[next] *= kGive;
  }

  Outline result = outline;
  for (std::size_t i = 0; i < count; ++i) result[i] += shifts[i];
  return result;
}

Outline Chamfer(const Outline& outline, float distance) {
  const std::size_t count = outline.size();
  Outline result;
  for (std::size_t i = 0; i < count; ++i) {
    for (const Vec2& neighbour : {outline[(i + count - 1) % count], outline[(i + 1) % count]}) {
      const float cut = std::min(distance, glm::distance(outline[i], neighbour) / 2);
      result.push_back(outline[i] + Direction(outline[i], neighbour) * cut);
    }
  }
  return result;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  const float winding = Winding(outline);
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
    const std::size_t count = left.size();
    at %= count;
    const std::array corner{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    // An outline that crosses itself may have no ear. Cutting anyway at least closes it.
    if (misses > count || IsEar(outline, outline[corner[0]], outline[corner[1]], outline[corner[2]], winding)) {
      triangles.push_back(corner);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

}  // namespace clank
