/*
 * Packs meshes and sprites into the vertex and index buffers that Qt Quick 3D draws. FillWithMesh
 * and FillWithSprites build a list of vertices in Qt's space and a list of corners, which Fill
 * hands over together with the layout. Sprites become quads in AddQuad, and the result is compared
 * with what the geometry holds before it is replaced.
 */
#include "engine/render/qt/Geometry.h"

#include <cstddef>

#include "engine/base/Enum.h"
#include "engine/render/qt/Space.h"

namespace clank {
namespace {

using Attribute = QQuick3DGeometry::Attribute;

// Qt reads these as raw bytes at the offsets given in Fill, so a change to the members needs a
// matching change there.
struct QtVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color;
};

// The QByteArray makes a copy, so the vector may go once this returns.
template <class T>
QByteArray Bytes(const std::vector<T>& items) {
  return {reinterpret_cast<const char*>(items.data()), static_cast<qsizetype>(items.size() * sizeof(T))};
}

void Fill(QQuick3DGeometry& geometry, const std::vector<QtVertex>& vertices,
          const std::vector<std::uint32_t>& corners) {
  // Drops the attributes of an earlier filling, which would otherwise be added a second time.
  geometry.clear();
  geometry.setStride(sizeof(QtVertex));
  geometry.addAttribute(Attribute::PositionSemantic, offsetof(QtVertex, position), Attribute::F32Type);
  geometry.addAttribute(Attribute::NormalSemantic, offsetof(QtVertex, normal), Attribute::F32Type);
  geometry.addAttribute(Attribute::TexCoord0Semantic, offsetof(QtVertex, uv), Attribute::F32Type);
  geometry.addAttribute(Attribute::ColorSemantic, offsetof(QtVertex, color), Attribute::F32Type);
  geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  geometry.setVertexData(Bytes(vertices));
  geometry.setIndexData(Bytes(corners));
  geometry.update();
}

void AddQuad(const Sprite& sprite, std::vector<QtVertex>& vertices, std::vector<std::uint32_t>& corners) {
  // The corners count from the present end of `vertices`, so they are added before the four
  // vertices are.
  for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) corners.push_back(vertices.size() + corner);
  // With premultiplied colours one blend mode serves both smoke and light.
  const Color color = Color(Vec3(sprite.color), 1 - sprite.glow) * sprite.color.a;
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec3 position = sprite.center + sprite.right * (2 * uv.x - 1) + sprite.up * (2 * uv.y - 1);
    // The atlas is one row of equally wide pictures: among four shapes, number 2 spans u from 0.5
    // to 0.75.
    const float u = (static_cast<float>(sprite.shape) + uv.x) / kEnumCount<ESprite>;
    vertices.push_back({ToQtSpace(position), kUp, {u, uv.y}, color});
  }
}

}  // namespace

void FillWithMesh(QQuick3DGeometry& geometry, const Mesh& mesh, std::size_t slot) {
  std::vector<QtVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    // The surface number travels in the place of u, so the mesh's own u is not passed on.
    const Vec2 surfaceAndV(static_cast<float>(vertex.surface), vertex.uv.y);
    vertices.push_back({ToQtSpace(vertex.position), ToQtSpace(vertex.normal), surfaceAndV, vertex.color});
  }
  // Each slot's geometry gets all the mesh's vertices and only its own triangles, so the indices
  // hold unchanged. Their count has to be a multiple of 3.
  const std::vector<std::uint32_t>& triangles = mesh.triangles[slot];
  std::vector<std::uint32_t> corners;
  corners.reserve(triangles.size());
  for (std::size_t first = 0; first < triangles.size(); first += 3) {
    for (const int corner : kQtCornerOrder) corners.push_back(triangles[first + corner]);
  }
  Fill(geometry, vertices, corners);

  const Vec3 low = ToQtSpace(mesh.boundsMin);
  const Vec3 high = ToQtSpace(mesh.boundsMax);
  // The flip swaps the ends of z: 1 and 3 become -1 and -3, so the lower bound comes from `high`.
  geometry.setBounds({low.x, low.y, high.z}, {high.x, high.y, low.z});
}

void FillWithSprites(QQuick3DGeometry& geometry, const DrawList& list) {
  std::vector<QtVertex> vertices;
  std::vector<std::uint32_t> corners;
  AddQuad({}, vertices, corners);  // Of no size: Qt refuses an empty geometry.
  for (const Sprite& shadow : list.shadows) AddQuad(shadow, vertices, corners);
  for (const Sprite& sprite : list.sprites) AddQuad(sprite, vertices, corners);
  // Filled again, the geometry would be drawn again.
  if (geometry.vertexData() == Bytes(vertices) && geometry.indexData() == Bytes(corners)) return;
  Fill(geometry, vertices, corners);
}

}  // namespace clank
