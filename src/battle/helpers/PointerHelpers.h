#pragma once

#include "engine/scene/Component.h"

namespace clank {

/// Keeps its object under the pointer, as the main camera sees it.
class FollowMouse final : public Component {
 public:
  /// The distance from the camera.
  float m_OffsetZ = 0;
  /// Keeps the object clear of a finger. It is dropped on devices with a mouse.
  Vec3 m_PosOffset{0};

 private:
  void Start() override { StartStep(DelayCheckDevice()); }
  void Update() override;
  TimedStep DelayCheckDevice();
};

/// Reports a touch and its release on the event bus.
class CRaycastTouch final : public Component {
 public:
  /// For the control that is pressed. The release, wherever it happens, carries the drag in fractions of the screen.
  void TouchScreenButton();

 private:
  void Update() override;

  bool m_MouseDown = false;
  Vec2 m_MouseStartPos{0};
};

}  // namespace clank
