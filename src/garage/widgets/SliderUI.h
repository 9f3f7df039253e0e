#pragma once

#include "engine/ui/Handlers.h"

namespace clank {

using SliderPercentEvent = Handlers<float>;

/// A value from 0 to 1 that the player drags along a track. Goes on the object of a SliderUI item.
class SliderUI final : public Component {
 public:
  float Percent() const { return m_Percent; }
  /// Raises no event, and works before the slider has ever been shown.
  void SetSliderPosByPercent(float percent);

  /// The number shown at the right end of the track.
  float m_PercentMultiplier = 255;
  int m_DecimalAmount = 0;
  /// Raised with the new value on a press and on each drag.
  SliderPercentEvent m_SliderEvent;
  Handlers<> m_OnReleaseEvent;

 private:
  void Awake() override;
  void EvaluateSlider();
  void EvaluateText();
  void OnRelease() const { m_OnReleaseEvent.Call(); }

  float m_Percent = 0;
};

}  // namespace clank
