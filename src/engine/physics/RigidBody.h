#pragma once

#include <memory>

#include "engine/physics/Debris.h"
#include "engine/scene/Component.h"

namespace clank {

/// Makes its object the owner of the colliders on and below it, so that it hears of all their trigger contacts.
/// It starts kinematic, which means that the object goes wherever it is put.
class RigidBody final : public Component {
 public:
  /// `mass` is in kilograms.
  explicit RigidBody(float mass = 1) : m_Mass(mass) {}

  bool IsKinematic() const { return !m_Debris; }
  /// Hands the object over to gravity for good, in the shape of its own collider, which must not be solid.
  void Release();

 private:
  void LateUpdate() override;

  float m_Mass;
  std::unique_ptr<Debris> m_Debris;
};

}  // namespace clank
