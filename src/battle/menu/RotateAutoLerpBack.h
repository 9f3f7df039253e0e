#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

/// Lets a drag spin the robot on show, which then slows down and turns back by itself.
class RotateAutoLerpBack final : public Behaviour {
 public:
  /// Small amounts are ignored.
  void RotateHorizontally(float amount);
  void SetBlendToOriginal(bool blendingBack) { m_BlendingBack = blendingBack; }
  void ResetRotation() { Node().SetRotation(m_OriginalRotation); }

 private:
  void Awake() override { m_OriginalRotation = Node().Rotation(); }
  void FixedUpdate() override;

  /// Degrees a second.
  float m_TotalRotateForce = 0;
  float m_Timer = 0;
  bool m_BlendingBack = false;
  Quat m_OriginalRotation = kNoRotation;
};

}  // namespace clank
