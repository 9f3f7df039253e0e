/*
 * Each frame of a shake applies a new random tilt to the rotation kept from its start, so the
 * tilts do not add up, and that rotation returns when the time is over.
 */
#include "battle/camera/CameraShake.h"

#include "core/events/FightEvents.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

constexpr float kShakeDegrees = 0.7f;

Vec3 RandomInUnitSphere() {
  while (true) {
    const Vec3 point{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)};
    if (glm::length(point) <= 1) return point;
  }
}

}  // namespace

void CameraShake::Awake() {
  ListenWhileEnabled(&CameraShake::CPlayer_OnShakeCamera);
}

void CameraShake::CPlayer_OnShakeCamera(const CEventPlayer_ShakeCamera& evt) {
  // A second request would otherwise keep a tilted rotation as the one to return to.
  if (std::exchange(m_IsShaking, true)) return;
  shakeDuration = evt.m_ShakeDuration;
  originalRotation = Node().LocalRotation();
}

void CameraShake::Update() {
  if (shakeDuration > 0) {
    Node().SetLocalRotation(originalRotation * Euler(RandomInUnitSphere() * kShakeDegrees));
    shakeDuration -= Time::kDeltaTime;
  } else if (std::exchange(m_IsShaking, false)) {
    Node().SetLocalRotation(originalRotation);
  }
}

}  // namespace clank
