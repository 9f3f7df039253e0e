#pragma once

#include "engine/scene/Component.h"

// Components that move, turn or grow their object without looking at anything else.

namespace clank {

/// Eases into its parent's origin.
class TransformLerpToZero final : public Component {
  static constexpr float kSpeed = 5;

  void Update() override { Node().SetLocalPosition(Lerp(Node().LocalPosition(), Vec3(0), Time::kDeltaTime * kSpeed)); }
};

/// Twists an animated part off its pose. A part that no clip resets keeps turning.
class RotateArm final : public Component {
  static constexpr float kDegrees = 10;

  void LateUpdate() override;
};

/// Turns about its own y axis.
class RotateConstant final : public Component {
 public:
  /// Degrees in each physics step.
  float m_SpeedMultiplier = 1;

 private:
  void FixedUpdate() override;
};

/// Grows without end.
class ScaleUp final : public Component {
 public:
  /// Scale gained each second.
  float m_ScaleUpSpeed = 2;
  float m_Scale = 1;

 private:
  void Update() override;
};

}  // namespace clank
