#pragma once

#include "engine/render/MeshRenderer.h"

namespace clank {

/// Keeps the belts of a robot on show rolling.
class BeltUVOffsetLogic final : public Component {
 public:
  Ref<MeshRenderer> m_MeshRend;
  /// Which of the renderer's materials is the belt's.
  std::size_t m_BeltSlot = 0;
  /// Texture lengths a second.
  float m_Speed = 8;
  Vec2 m_UVOffset{0};

 private:
  void Update() override;
};

}  // namespace clank
