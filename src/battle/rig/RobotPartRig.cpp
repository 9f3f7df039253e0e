/*
 * Passes meshes, materials and visibility on to the renderer under one slot.
 */
#include "battle/rig/RobotPartRig.h"

namespace clank {

// A slot named Chest_01 gets the kind Chest. A name without an underscore is kept whole.
RobotPartRig::RobotPartRig(const GameObject& slot)
    : m_PartType(slot.Name().substr(0, slot.Name().find('_'))),
      m_Renderer(slot.Child(0)->GetComponent<MeshRenderer>()) {}

void RobotPartRig::SetMesh(std::shared_ptr<const Mesh> mesh, std::vector<Material> materials) {
  m_Renderer->SetMesh(std::move(mesh));
  m_Renderer->SetMaterials(std::move(materials));
}

void RobotPartRig::ChangeTintColor() {
  constexpr Color kWash{0.32f, 0.43f, 0.96f, 1};
  m_Renderer->MaterialAt().SetVector("_ColorTint", kWash);
}

}  // namespace clank
