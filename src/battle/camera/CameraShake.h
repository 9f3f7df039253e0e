#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

struct CEventPlayer_ShakeCamera;

/// Jitters its object's rotation when a hit asks for it. A request during a shake is ignored.
class CameraShake final : public Behaviour {
 private:
  void Awake() override;
  void Update() override;
  void CPlayer_OnShakeCamera(const CEventPlayer_ShakeCamera& evt);

  bool m_IsShaking = false;
  /// Seconds left.
  float shakeDuration = 0;
  Quat originalRotation = kNoRotation;
};

}  // namespace clank
