#pragma once

#include "engine/render/Camera.h"

namespace clank {

/// The stage of the menus. The robot stands at the origin, on a turntable.
struct Hangars {
  /// The yaw at which a robot shows the camera its front and a little of its side.
  static constexpr float kRobotYaw = 205;

  /// Adds the camera and both hangars to `parent`.
  static Hangars Build(GameObject& parent);

  /// Placed so that a pitch of 8 degrees and a field of view of 20 give a close-up of the whole robot.
  Ref<Camera> camera;
  /// Each has its own lights. The first starts active and the second inactive.
  Ref<GameObject> base, underground;
  /// The two light schemes within `base`, of which likewise the first starts active.
  Ref<GameObject> lit, dark;
};

}  // namespace clank
