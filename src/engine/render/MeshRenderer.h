#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

namespace clank {

/// Draws a mesh at its object's pose while it is enabled. A mirroring scale is fine.
class MeshRenderer : public Visual {
 public:
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr, std::vector<Material> materials = {Material()})
      : m_Mesh(std::move(mesh)), m_Materials(std::move(materials)) {}

  /// Null draws nothing.
  const std::shared_ptr<const Mesh>& SharedMesh() const { return m_Mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }

  /// One for each slot of the mesh. A slot without a material is not drawn.
  const std::vector<Material>& Materials() const { return m_Materials; }
  void SetMaterials(std::vector<Material> materials) { m_Materials = std::move(materials); }
  /// This renderer's own copy, to change. A slot that had none gets the default. Good until the materials next change.
  Material& MaterialAt(std::size_t slot = 0);

  /// Whether the mesh darkens the floor. Scenery and see-through meshes do not.
  void SetCastsShadow(bool casts) { m_CastsShadow = casts; }

  void Draw(DrawList& list) const override;

 private:
  std::shared_ptr<const Mesh> m_Mesh;
  std::vector<Material> m_Materials;
  bool m_CastsShadow = true;
};

}  // namespace clank
