/*
 * Adds each scaled pointer step to a clamped target, and lets the shown position follow that
 * target by interpolation.
 */
#include "frontend/input/DragStrip.h"

#include "engine/scene/Time.h"

namespace clank {

float DragStrip::DragWithin(float pointer, float factor, float lowest, float highest) {
  NudgeWithin(factor * (pointer - m_LastPointer), lowest, highest);
  m_LastPointer = pointer;
  return m_Target;
}

void DragStrip::Ease(float rate) {
  m_Shown = Lerp(m_Shown, m_Target, Time::kDeltaTime * rate);
}

}  // namespace clank
