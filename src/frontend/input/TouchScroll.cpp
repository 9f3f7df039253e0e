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
  position[travel.axis] = Lerp(position[travel.axis], m_ScrollerLerpPos, Time::kDeltaTime * m_ScrollerLerpSpeed);
  Node().SetLocalPosition(position);

  if (const float movement = ReadInput(travel); movement != 0) {
    m_ScrollerLerpPos = Clamp(m_ScrollerLerpPos + movement, travel.lowest, travel.highest);
  }

  if (!m_ScrollIndicator || !m_ScrollIndicatorEnd || travel.end == 0) return;
  // In the indicator's own space, so that both ends keep up with the window.
  const Vec3 end = m_ScrollIndicator->Parent()->WorldPose().Unapply(m_ScrollIndicatorEnd->Position());
  m_ScrollIndicator->SetLocalPosition(Lerp(m_ScrollIndicatorStartPos, end, position[travel.axis] / travel.end));
}

float TouchScroll::ReadInput(const Travel& travel) {
  const float pointer = Input::PointerPosition()[travel.axis];
  if (Input::WasPointerPressed()) {
    mStartPosition = pointer;
    m_FingerTouched = true;
  }
  const float drag = m_FingerTouched ? pointer - mStartPosition : 0;
  mStartPosition = pointer;
  if (!Input::IsPointerHeld()) m_FingerTouched = false;

  const float towardsEnd = travel.end < 0 ? -1.0f : 1.0f;
  return m_ScrollSensitivity * drag * (m_IsScrollingInverse ? 1 : travel.normalFactor) -
         Input::Wheel() * kUnitsPerNotch * towardsEnd;
}

void TouchScrollVertical::ResetTouch() {
  TouchScroll::ResetTouch();
  SetScrollLerpPos(0);
}

}  // namespace clank
