#include "engine/physics/Debris.h"

#include <algorithm>

namespace clank {
namespace {

// A limb that breaks off in mid-punch should not leave the arena.
constexpr float kFastestStart = 4;

}  // namespace

Debris::Debris(const Collider& collider, float mass)
    : LooseBody(collider.WorldShape(), mass),
      m_Object(collider.Node()),
      m_ObjectOnBody(CurrentPose().Unapply(collider.Node().WorldPose())) {
  const Vec3 velocity = collider.Velocity();
  AddVelocity(Normalized(velocity) * std::min(glm::length(velocity), kFastestStart), Vec3{0});
}

void Debris::PlaceObject() const {
  const Pose pose = CurrentPose().Apply(m_ObjectOnBody);
  m_Object->SetPosition(pose.position);
  m_Object->SetRotation(pose.rotation);
}

}  // namespace clank
