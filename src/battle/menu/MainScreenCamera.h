#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class Camera;

/// Eases the menu's camera between its usual view and the paint screen's close-up. Its object carries the Camera.
class MainScreenCamera final : public Behaviour {
 public:
  void ResetScreenView();
  void SetCustomizationScreenView();

 private:
  void Awake() override;
  void Update() override;

  Ref<Camera> m_Camera;
  Quat m_InitRot = kNoRotation;
  Quat m_LerpRot = kNoRotation;
  float m_InitFOV = 0;
  float m_LerpFOV = 0;
};

}  // namespace clank
