/*
 * Half a second after the start it sets the root to the treads' height, but adds the shadow's lift
 * to where the shadow already stands, so the step must run once.
 */
#include "battle/rig/RobotCharacterFinalBoss.h"

#include "battle/rig/RobotRigSetup.h"

namespace clank {

TimedStep RobotCharacterFinalBoss::DelayOffsetRoot() {
  constexpr float kDelay = 0.5f;
  co_await Wait(kDelay);
  m_RootJoint->SetLocalPosition(RobotRigSetup::kTankRootLift);
  m_ShadowBlob->SetLocalPosition(m_ShadowBlob->LocalPosition() + RobotRigSetup::kTankShadowLift);
}

}  // namespace clank
