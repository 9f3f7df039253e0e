/*
 * Turns objects by a fixed angle per call, and grows them by elapsed time.
 */
#include "battle/helpers/Movers.h"

namespace clank {
namespace {

// Normalizing stops rounding errors from building up over endless small turns.
void Turn(GameObject& object, float degrees) {
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * AngleAxis(degrees, kUp)));
}

}  // namespace

void RotateArm::LateUpdate() {
  Turn(Node(), kDegrees);
}

void RotateConstant::FixedUpdate() {
  Turn(Node(), m_SpeedMultiplier);
}

void ScaleUp::Update() {
  m_Scale += m_ScaleUpSpeed * Time::kDeltaTime;
  Node().SetLocalScale(Vec3(m_Scale));
}

}  // namespace clank
