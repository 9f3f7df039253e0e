/*
 * Eases the menu camera's rotation and field of view each frame toward targets set by the two view
 * calls.
 */
#include "battle/menu/MainScreenCamera.h"

#include "engine/render/Camera.h"

namespace clank {
namespace {

constexpr float kLerpSpeed = 10;
constexpr float kCloseUpPitch = 8;
constexpr float kCloseUpFieldOfView = 20;

}  // namespace

void MainScreenCamera::Awake() {
  m_Camera = Node().GetComponent<Camera>();
  m_InitRot = Node().Rotation();
  m_InitFOV = m_Camera->FieldOfView();
  ResetScreenView();
}

void MainScreenCamera::ResetScreenView() {
  m_LerpRot = m_InitRot;
  m_LerpFOV = m_InitFOV;
}

void MainScreenCamera::SetCustomizationScreenView() {
  m_LerpRot = Euler(kCloseUpPitch, 0, 0);
  m_LerpFOV = kCloseUpFieldOfView;
}

void MainScreenCamera::Update() {
  // Each frame covers a share of what remains, so the movement slows near the target: a 0.02
  // second step covers a fifth.
  Node().SetLocalRotation(Lerp(Node().LocalRotation(), m_LerpRot, Time::kDeltaTime * kLerpSpeed));
  m_Camera->SetFieldOfView(Lerp(m_Camera->FieldOfView(), m_LerpFOV, Time::kDeltaTime * kLerpSpeed));
}

}  // namespace clank
