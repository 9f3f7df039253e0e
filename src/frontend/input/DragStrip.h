#pragma once

#include "engine/base/Math.h"

namespace clank {

/// Content that a drag moves along one axis between two limits, and that eases towards where it was sent. It only
/// keeps the numbers: its owner reads the pointer, chooses the drag's factor and places the content.
struct DragStrip {
  /// Remembers where the pointer is as a drag starts.
  void BeginDrag(float pointer) { m_LastPointer = pointer; }
  /// Moves the target by `factor` times the pointer's way since the last step, within the limits, and returns it.
  float DragBy(float pointer, float factor) { return DragWithin(pointer, factor, m_Lowest, m_Highest); }
  /// The same within other limits, for content whose length the owner measures.
  float DragWithin(float pointer, float factor, float lowest, float highest);
  /// Moves the target by `amount`, within these limits.
  void NudgeWithin(float amount, float lowest, float highest) { m_Target = Clamp(m_Target + amount, lowest, highest); }
  /// One frame of easing towards the target, at `rate` per second.
  void Ease(float rate);
  /// Puts the content at `position` at once, and leaves it there.
  void Jump(float position) { m_Target = m_Shown = position; }

  /// Where the content is sent, and where it is on the way there.
  float m_Target = 0;
  float m_Shown = 0;
  /// Where the pointer was at the last step of the drag.
  float m_LastPointer = 0;
  /// The lowest and the highest target that a drag can reach.
  float m_Lowest = 0;
  float m_Highest = 0;
};

}  // namespace clank
