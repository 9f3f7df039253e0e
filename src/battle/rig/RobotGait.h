#pragma once

#include "engine/scene/Component.h"

namespace clank {

class Animator;
class CharacterController;
class RobotRigSetup;

/// Makes a fighter's legs walk when it really covers ground, and stand when it is still or held up.
class RobotGait final : public Component {
 public:
  Ref<CharacterController> m_CharacterController;
  Ref<Animator> m_Animator;
  Ref<RobotRigSetup> m_Rig;

 private:
  void FixedUpdate() override;

  /// Forwards, in units per second. It is smoothed, since two robots that lean on each other move in fits.
  float m_Speed = 0;
};

}  // namespace clank
