#pragma once

#include <cstddef>

#include "engine/scene/Component.h"

namespace clank {

class CharacterController;
class MeshRenderer;

/// The base of the components that roll a fighter's belts as it moves, whichever way that is, once the match is on.
class TankTreads : public Component {
 public:
  /// The belt's place among a tread family's materials.
  static constexpr std::size_t kBeltSlot = 1;

  Ref<MeshRenderer> m_TankTread;
  Ref<CharacterController> m_CharacterController;
  Vec2 m_UVOffset{0};

 private:
  void Update() override;
};

}  // namespace clank
