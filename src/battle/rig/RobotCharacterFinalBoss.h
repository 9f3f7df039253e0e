#pragma once

#include "battle/rig/TankTreads.h"

namespace clank {

/// Rolls the last story boss's belts, and lifts its body onto the treads shortly after the level starts.
class RobotCharacterFinalBoss final : public TankTreads {
 public:
  Ref<GameObject> m_RootJoint;
  Ref<GameObject> m_ShadowBlob;

 private:
  void Start() override { StartStep(DelayOffsetRoot()); }
  TimedStep DelayOffsetRoot();
};

}  // namespace clank
