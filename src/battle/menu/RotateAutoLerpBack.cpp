/*
 * Turns drags into a decaying spin and, after a pause without drags, eases the object back to its
 * first rotation.
 */
#include "battle/menu/RotateAutoLerpBack.h"

#include <cmath>

namespace clank {
namespace {

constexpr float kStep = Time::kFixedDeltaTime;
constexpr float kSmallestDrag = 10;
constexpr float kSpeedMultiplier = 0.3f;
constexpr float kFriction = 5;
constexpr float kReturnDelay = 1.5f;
constexpr float kReturnRate = 2;

}  // namespace

void RotateAutoLerpBack::RotateHorizontally(float amount) {
  if (std::abs(amount) < kSmallestDrag) return;
  // A new drag restarts the delay and interrupts a return in progress.
  m_Timer = 0;
  m_BlendingBack = false;
  // Drags add up: an amount of 100 adds 30 degrees a second.
  m_TotalRotateForce += kSpeedMultiplier * amount;
}

void RotateAutoLerpBack::FixedUpdate() {
  if (m_BlendingBack) return Node().SetRotation(Lerp(Node().Rotation(), m_OriginalRotation, kReturnRate * kStep));
  m_Timer += kStep;
  if (m_Timer > kReturnDelay) {
    m_BlendingBack = true;
    m_Timer = 0;
  }
  m_TotalRotateForce = Lerp(m_TotalRotateForce, 0.0f, kFriction * kStep);
  Node().SetRotation(Node().Rotation() * Euler(0, -m_TotalRotateForce * kStep, 0));
}

}  // namespace clank
