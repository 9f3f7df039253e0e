/*
 * Turns a shape into triangles, vertices and bounds of a mesh. AddShape builds the shape's skin
 * once, and AddSolid places a copy of it for each of the shape's copies, cuts it into faces, turns
 * them outwards and adds them. Faces do not share vertices, so each can have its own normals,
 * texture coordinates and shade. The order of the faces is a grid of rows and columns with the
 * caps last, and SmoothNormal finds neighbours by that order.
 */
#include "engine/model/Mesher.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/model/Outline.h"
#include "engine/model/Skin.h"

namespace clank {
namespace {

/// Faces of a round shape that meet at less than about 37 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.8f;
constexpr float kLeastArea = 1e-9f;

// `corners` and `uvs` run in step. The normal is set by TurnOutwards and stays zero for a face
// without area.
struct Face {
  std::vector<Vec3> corners;
  std::vector<Vec2> uvs;
  bool isBevel = false;
  Vec3 normal{0};
};

/// Perpendicular to the polygon, and twice as long as its area.
Vec3 AreaVector(const std::vector<Vec3>& corners) {
  // A fan from the first corner: a unit square adds 1 and 1, giving length 2. Parts of the fan
  // outside a hollow outline cancel out.
  Vec3 sum{0};
  for (std::size_t i = 2; i < corners.size(); ++i)
    sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum;
}

Vec3 Unit(const Vec3& vector) {
  const float length = glm::length(vector);
  // Gives zero rather than dividing by nearly nothing. AddSolid tests for exactly that zero.
  return length > kLeastArea ? vector / length : Vec3(0);
}

/// The bands between the rings, ring by ring, and then the caps.
std::vector<Face> Faces(const Skin& skin) {
  std::vector<Face> faces;
  // v is measured on the middle ring for all bands, so it stays the same from end to end even
  // where a ring narrows to a point.
  const std::vector<Vec3>& middle = skin.rings[skin.rings.size() / 2].corners;
  // Needs at least two rings. Five rings give four bands, each 0.25 wide in u.
  const float width = 1 / static_cast<float>(skin.rings.size() - 1);
  for (std::size_t r = 0; r + 1 < skin.rings.size(); ++r) {
    const std::vector<Vec3>& from = skin.rings[r].corners;
    const std::vector<Vec3>& to = skin.rings[r + 1].corners;
    const float u = width * static_cast<float>(r);
    float v = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
      const std::size_t next = (i + 1) % from.size();
      // Not wrapped at the last column, so v ends at the full distance round instead of running
      // back to 0.
      const float nextV = v + glm::distance(middle[i], middle[next]);
      faces.push_back({{from[i], from[next], to[next], to[i]},
                       {{u, v}, {u, nextV}, {u + width, nextV}, {u + width, v}},
                       skin.rings[r].startsBevel || (skin.hasCutCorners && i % 2 == 0)});
      v = nextV;
    }
  }
  if (skin.hasCaps) {
    const std::vector<Vec3>& first = skin.rings.front().corners;
    // Reversed so that both caps face away from the solid, in agreement with the bands. One flip
    // in TurnOutwards can then put all faces right.
    faces.push_back({{first.rbegin(), first.rend()}, std::vector(first.size(), Vec2(0))});
    faces.push_back({skin.rings.back().corners, std::vector(first.size(), Vec2(0))});
  }
  return faces;
}

/// Whichever way its outline ran and however it was mirrored, a solid is right side out when its volume is positive.
void TurnOutwards(std::vector<Face>& faces) {
  const Vec3 origin = faces[0].corners[0];
  float volume = 0;
  // For a closed solid this is six times the volume, so 6 for a unit cube, but just the sign is
  // used.
  for (const Face& face : faces) volume += glm::dot(face.corners[0] - origin, AreaVector(face.corners));
  for (Face& face : faces) {
    if (volume < 0) {
      std::reverse(face.corners.begin(), face.corners.end());
      std::reverse(face.uvs.begin(), face.uvs.end());
    }
    face.normal = Unit(AreaVector(face.corners));
  }
}

/// The normal at one corner of a band's face, shared with the faces round it that continue its curve.
Vec3 SmoothNormal(const Skin& skin, const std::vector<Face>& faces, std::size_t index, const Vec3& corner) {
  const std::size_t columns = skin.rings[0].corners.size();
  const std::size_t rows = skin.rings.size() - 1;
  if (index >= rows * columns) return faces[index].normal;
  const Face& face = faces[index];
  const auto neighbour = [&](int down, int along) -> const Face& {
    // Wraps both ways, as a torus needs. With 8 columns and 4 rows, the face before face 0 is 7
    // and the one above it is 24.
    return faces[(index / columns + rows + down) % rows * columns + (index + columns + along) % columns];
  };
  const auto continues = [&](const Face& other) {
    // The corner test rejects faces that are neighbours by wrapping alone. Exact comparison works
    // because both faces copied the corner from the same ring.
    return other.isBevel == face.isBevel && glm::dot(other.normal, face.normal) > kSmoothCosine &&
           std::find(other.corners.begin(), other.corners.end(), corner) != other.corners.end();
  };
  // An offset of 0 names the face itself. With a match on one side only, the sum holds each of the
  // two normals twice, an even blend.
  const int down = continues(neighbour(1, 0)) ? 1 : continues(neighbour(-1, 0)) ? -1 : 0;
  const int along = continues(neighbour(0, 1)) ? 1 : continues(neighbour(0, -1)) ? -1 : 0;
  return Unit(face.normal + neighbour(down, 0).normal + neighbour(0, along).normal + neighbour(down, along).normal);
}

void AddTriangles(std::vector<std::uint32_t>& triangles, const Face& face, std::size_t firstVertex) {
  // Any axis not close to the normal will do; one parallel to it would give a zero cross product.
  const Vec3 across = Unit(glm::cross(face.normal, std::abs(face.normal.x) < 0.5f ? kRight : kUp));
  const Vec3 along = glm::cross(face.normal, across);
  Outline outline;
  for (const Vec3& corner : face.corners) outline.emplace_back(glm::dot(corner, across), glm::dot(corner, along));
  for (const std::array<int, 3>& triangle : Triangulate(outline)) {
    const Vec3& a = face.corners[triangle[0]];
    // Where a ring shrinks to a point, as at a cone's tip, one of a quad's two triangles is empty.
    if (glm::length(glm::cross(face.corners[triangle[1]] - a, face.corners[triangle[2]] - a)) <= kLeastArea) continue;
    for (const int corner : triangle) triangles.push_back(static_cast<std::uint32_t>(firstVertex + corner));
  }
}

void AddSolid(Mesh& mesh, Skin skin, const ShapeStyle& style, const glm::mat4& placement) {
  Vec3 low = placement * glm::vec4(skin.rings[0].corners[0], 1);
  Vec3 high = low;
  for (Skin::Ring& ring : skin.rings) {
    for (Vec3& corner : ring.corners) {
      // Moves the corners in place, which is why the skin is taken by value.
      corner = placement * glm::vec4(corner, 1);
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  }
  mesh.boundsMin = mesh.vertices.empty() ? low : glm::min(mesh.boundsMin, low);
  mesh.boundsMax = mesh.vertices.empty() ? high : glm::max(mesh.boundsMax, high);

  std::vector<Face> faces = Faces(skin);
  TurnOutwards(faces);
  // A flat solid has no height to fade over, and a fade of 1 also avoids dividing by zero below.
  const float fade = style.surface == ESurface::Glow || high.y <= low.y ? 1 : style.fade;
  for (std::size_t index = 0; index < faces.size(); ++index) {
    const Face& face = faces[index];
    // Skipped here rather than removed from `faces`, as SmoothNormal's indices count it.
    if (face.normal == Vec3(0)) continue;
    // Must come before the face's vertices are added, while the vertex count is still the index of
    // its first corner.
    AddTriangles(mesh.triangles[style.slot], face, mesh.vertices.size());
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
      const Vec3& corner = face.corners[i];
      const float height = fade == 1 ? 1 : (corner.y - low.y) / (high.y - low.y);
      // With shade 1 and fade 0.5, a corner at half height gets 0.75, and an edge of 1.2 makes
      // that 0.9 on a bevel.
      const float shade = style.shade * Lerp(fade, 1.0f, height) * (face.isBevel ? style.edge : 1);
      mesh.vertices.push_back({corner, skin.isSmooth ? SmoothNormal(skin, faces, index, corner) : face.normal,
                               face.uvs[i], style.color * Color(Vec3(shade), 1), style.surface});
    }
  }
}

}  // namespace

void AddShape(Mesh& mesh, const Shape& shape, const glm::mat4& placement) {
  // Only ever grows: slot 2 in an empty mesh makes three lists, two of them empty.
  mesh.triangles.resize(std::max<std::size_t>(mesh.triangles.size(), shape.style.slot + 1));
  const Skin skin = BuildSkin(shape);
  for (const glm::mat4& copy : shape.copies) AddSolid(mesh, skin, shape.style, placement * copy);
}

}  // namespace clank
