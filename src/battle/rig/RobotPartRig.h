#pragma once

#include <string>

#include "engine/render/MeshRenderer.h"

namespace clank {

/// A slot on a robot's bone that shows one piece of a family. Its object is named Kind_xxx, and its first child has the
/// renderer.
class RobotPartRig final : public Component {
 public:
  explicit RobotPartRig(const GameObject& slot);

  /// A null mesh empties the slot.
  void SetMesh(std::shared_ptr<const Mesh> mesh, std::vector<Material> materials);
  void SetVisibility(bool isVisible) { m_Renderer->SetEnabled(isVisible); }
  /// Washes the piece in blue.
  void ChangeTintColor();

  MeshRenderer& Renderer() const { return *m_Renderer; }

  /// The kind of piece, as PartModel_ScriptableObject names it.
  std::string m_PartType;

 private:
  Ref<MeshRenderer> m_Renderer;
};

}  // namespace clank
