#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace clank {

/// What a face is made of. The material gives each surface its colour and sheen.
enum class ESurface : std::uint8_t { Primary, Secondary, Metal, Glow };

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv{0};
  /// Multiplies the surface's colour: darker for a frame or a recess, any hue on scenery.
  Color color = kWhite;
  ESurface surface = ESurface::Primary;
};

/// Rigid geometry in its object's space. Meshes are shared and never change once built.
struct Mesh {
  std::vector<Vertex> vertices;
  /// One triangle list per material slot. For corners a, b, c, cross(b - a, c - a) points outwards.
  std::vector<std::vector<std::uint32_t>> triangles;
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};
};

}  // namespace clank
