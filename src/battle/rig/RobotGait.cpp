/*
 * Turns the velocity along the facing direction into a Stride of 1, 0 or -1 for the animator.
 */
#include "battle/rig/RobotGait.h"

#include "battle/rig/RobotRigSetup.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"

namespace clank {
namespace {

constexpr float kSlowestWalk = 0.12f;
constexpr float kFastestWalk = 2.5f;
constexpr float kSmoothing = 0.3f;

}  // namespace

void RobotGait::FixedUpdate() {
  const float speed = glm::dot(m_CharacterController->Velocity(), m_CharacterController->Node().Forward());
  // Clamping before blending limits a sudden shove: from rest, a speed of 10 counts as 2.5 and
  // yields 0.75 after one step.
  m_Speed = Lerp(m_Speed, Clamp(speed, -kFastestWalk, kFastestWalk), kSmoothing);

  const bool hasLegs = m_Rig->m_CurrentLegIndex != ELeg::None && !m_Rig->m_IsTankLeg;
  const int stride = m_Speed > kSlowestWalk ? 1 : m_Speed < -kSlowestWalk ? -1 : 0;
  m_Animator->SetInteger("Stride", hasLegs ? stride : 0);
}

}  // namespace clank
