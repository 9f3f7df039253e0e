#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace clank {
namespace {

// An overlap this shallow is left alone, so that a character at rest stays exactly where it is.
constexpr float kSlack = 1e-3f;
constexpr int kMostPushRounds = 3;
constexpr int kMostStrides = 64;

// The part of `wayOut` that keeps to the x-y plane, lengthened to make up for the rest.
Vec3 SideOn(const Penetration& wayOut) {
  constexpr float kLeastShare = 0.25f;
  const Vec3 flat{wayOut.direction.x, wayOut.direction.y, 0};
  return flat * (wayOut.depth / std::max(glm::dot(flat, flat), kLeastShare));
}

}  // namespace

CharacterController::CharacterController(float radius, float height)
    : Collider({.center = kUp * (height / 2), .halfSize = kUp * std::max(height / 2 - radius, 0.0f), .radius = radius},
               ECollider::Character) {}

void CharacterController::FixedUpdate() {
  Move(Vec3{0});
}

void CharacterController::Move(const Vec3& motion) {
  if (!IsRunning()) return;
  Volume capsule = WorldShape();
  const Vec3 start = capsule.center;
  const float distance = glm::length(motion);
  GatherObstacles(capsule, distance + capsule.radius);

  // With strides of half a radius the capsule's axis never gets inside anything, so the way out is the way it came.
  const int strides = Clamp(CeilToInt(2 * distance / capsule.radius), 1, kMostStrides);
  for (int stride = 0; stride < strides; ++stride) {
    capsule.center += motion / static_cast<float>(strides);
    PushOutOfObstacles(capsule);
  }
  if (capsule.center != start) Node().SetPosition(Node().Position() + (capsule.center - start));
}

void CharacterController::GatherObstacles(const Volume& capsule, float reach) {
  const Bounds own = capsule.Extent();
  const Bounds range{own.low - reach, own.high + reach};
  m_Obstacles.clear();
  for (const ECollider kind : {ECollider::Character, ECollider::Solid}) {
    for (const Ref<Collider>& collider : PhysicsWorld::Get().Colliders(kind)) {
      if (collider.Get() == this) continue;
      const Volume volume = collider->WorldShape();
      const Bounds bounds = volume.Extent();
      if (bounds.Meets(range)) m_Obstacles.push_back({volume, {bounds.low + kSlack, bounds.high - kSlack}});
    }
  }
}

void CharacterController::PushOutOfObstacles(Volume& capsule) const {
  for (int round = 0; round < kMostPushRounds; ++round) {
    const Vec3 before = capsule.center;
    for (const Obstacle& obstacle : m_Obstacles) {
      if (!obstacle.bounds.Meets(capsule.Extent())) continue;
      const std::optional<Penetration> wayOut = Penetrate(capsule, obstacle.volume);
      if (wayOut && wayOut->depth > kSlack) capsule.center += SideOn(*wayOut);
    }
    if (capsule.center == before) return;
  }
}

}  // namespace clank
