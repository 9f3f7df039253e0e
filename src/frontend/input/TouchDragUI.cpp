/*
 * Shows the three markers on a touch, places the start marker under the pointer, and hides them
 * all on release.
 */
#include "frontend/input/TouchDragUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"

namespace clank {
namespace {

constexpr float kDistanceFromCamera = 2;

}  // namespace

void TouchDragUI::Awake() {
  ListenWhileEnabled(&TouchDragUI::CPlayer_TouchScreen);
  ListenWhileEnabled(&TouchDragUI::CPlayer_TouchReleased);
  ShowMarkers(false);
}

void TouchDragUI::CPlayer_TouchScreen(const CEventPlayer_TouchScreen& /*event*/) {
  ShowMarkers(true);
  // The pointer gives only x and y; the added distance sets how deep in the view the marker lies.
  m_StartDragIconGrp->SetPosition(Camera::Main()->ScreenToWorldPoint({Input::PointerPosition(), kDistanceFromCamera}));
}

void TouchDragUI::ShowMarkers(bool isShown) const {
  for (const auto& marker : {m_StartDragIconGrp, m_CurrentDragIconImage, m_LineRendererIcon})
    marker->SetActive(isShown);
}

}  // namespace clank
