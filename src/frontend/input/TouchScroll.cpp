/*
 * Each frame eases the object towards its target first and reads drags and the wheel afterwards,
 * so input shows from the next frame on. GetTravel supplies the axis, limits and factors for
 * either direction.
 */
#include "frontend/input/TouchScroll.h"

#include "engine/scene/Input.h"

namespace clank {
namespace {

constexpr float kUnitsPerNotch = 120;

}  // namespace

void TouchScroll::Start() {
  if (m_ScrollIndicator) m_ScrollIndicatorStartPos = m_ScrollIndicator->LocalPosition();
}

void TouchScroll::Update() {
  const Travel travel = GetTravel();
  Vec3 position = Node().LocalPosition();
  // Reading the real position back lets easing continue from wherever other code has put the
  // object.
  m_Scroller.m_Shown = position[travel.axis];
  m_Scroller.Ease(m_ScrollerLerpSpeed);
  position[travel.axis] = m_Scroller.m_Shown;
  Node().SetLocalPosition(position);
  ReadInput(travel);

  if (!m_ScrollIndicator || !m_ScrollIndicatorEnd || travel.end == 0) return;
  // In the indicator's own space, so that both ends keep up with the window.
  const Vec3 end = m_ScrollIndicator->Parent()->WorldPose().Unapply(m_ScrollIndicatorEnd->Position());
  // With an end of -500, a content x of -250 gives 0.5, which is halfway.
  m_ScrollIndicator->SetLocalPosition(Lerp(m_ScrollIndicatorStartPos, end, position[travel.axis] / travel.end));
}

void TouchScroll::ReadInput(const Travel& travel) {
  const float pointer = Input::PointerPosition()[travel.axis];
  if (Input::WasPointerPressed()) {
    m_Scroller.BeginDrag(pointer);
    m_FingerTouched = true;
  }
  if (m_FingerTouched) {
    m_Scroller.DragWithin(pointer, m_ScrollSensitivity * (m_IsScrollingInverse ? 1 : travel.normalFactor),
                          travel.lowest, travel.highest);
  }
  // Cleared after the drag step, so movement in the release frame still counts.
  if (!Input::IsPointerHeld()) m_FingerTouched = false;

  if (const float notches = Input::Wheel(); notches != 0) {
    const float towardsEnd = travel.end < 0 ? -1.0f : 1.0f;
    // One notch of -1 adds -120 when the end is -500, and +120 when it is 150.
    m_Scroller.NudgeWithin(-notches * kUnitsPerNotch * towardsEnd, travel.lowest, travel.highest);
  }
}

void TouchScrollVertical::ResetTouch() {
  TouchScroll::ResetTouch();
  SetScrollLerpPos(0);
}

}  // namespace clank
