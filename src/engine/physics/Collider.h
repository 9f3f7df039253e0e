#pragma once

#include <cstdint>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace clank {

enum class ECollider {
  /// Scenery: it stops characters and debris.
  Solid,
  /// Stops nothing, and notices every other collider that enters it.
  Trigger,
  /// Stops nothing, and is only there to be noticed by triggers.
  Passive,
  /// The capsule of a CharacterController: it stops other characters.
  Character,
};

/// A volume that follows its object's pose and scale, on its object's layer.
///
/// When a trigger and another collider begin to touch, both get OnTriggerEnter once: the running components on the
/// collider's own object, and those on the nearest object above it that has a RigidBody. A collider that is switched
/// on touches everything anew.
class Collider : public Component {
 public:
  Collider(const Volume& shape, ECollider kind) : m_Shape(shape), m_Kind(kind) {}

  /// The volume in its object's space.
  const Volume& Shape() const { return m_Shape; }
  void SetShape(const Volume& shape) { m_Shape = shape; }
  Volume WorldShape() const { return m_Shape.PlacedAt(Node().WorldPose()); }

  ECollider Kind() const { return m_Kind; }
  bool IsTrigger() const { return m_Kind == ECollider::Trigger; }

  /// How its centre moved over the last physics step, in units per second. A teleport counts as standing still.
  Vec3 Velocity() const { return (m_Now.center - m_Before.center) / Time::kFixedDeltaTime; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  Volume m_Shape;
  ECollider m_Kind;

  // What the physics steps have seen since it was last switched on.
  std::uint32_t m_Serial = 0;
  bool m_WasSeen = false;
  Volume m_Before;
  Volume m_Now;
};

}  // namespace clank
