/*
 * Lists each filled slot that has a material, then one shadow caster for the whole mesh if a
 * listed slot is solid.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace clank {

Material& MeshRenderer::MaterialAt(std::size_t slot) {
  // Growing may move the materials, which ends earlier references.
  if (slot >= m_Materials.size()) m_Materials.resize(slot + 1);
  return m_Materials[slot];
}

void MeshRenderer::Draw(DrawList& list) const {
  const Pose& pose = Node().WorldPose();
  if (!m_Mesh || pose.scale.x * pose.scale.y * pose.scale.z == 0) return;

  bool isSolid = false;
  for (std::size_t slot = 0; slot < std::min(m_Mesh->triangles.size(), m_Materials.size()); ++slot) {
    if (m_Mesh->triangles[slot].empty()) continue;
    list.meshes.push_back({m_Mesh, slot, pose, m_Materials[slot]});
    isSolid |= !m_Materials[slot].IsSeeThrough();
  }
  if (m_CastsShadow && isSolid) {
    // Bounds from -1 to 3 on an axis give a centre of 1 and a half size of 2.
    const Vec3 halfSize = (m_Mesh->boundsMax - m_Mesh->boundsMin) / 2.0f;
    list.casters.push_back(pose.Apply(Pose{.position = m_Mesh->boundsMin + halfSize, .scale = halfSize}));
  }
}

}  // namespace clank
