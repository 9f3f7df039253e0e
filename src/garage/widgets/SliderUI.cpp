/*
 * Turns the pointer's place on a track into a share from 0 to 1, shows it as a number and reports
 * it to m_SliderEvent.
 */
#include "garage/widgets/SliderUI.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchArea.h"

namespace clank {

void SliderUI::Awake() {
  const Ref<TouchArea> track = Find<TouchArea>("track");
  track->OnPress(this, &SliderUI::EvaluateSlider);
  track->OnDrag(this, &SliderUI::EvaluateSlider);
  track->OnRelease(this, &SliderUI::OnRelease);
  EvaluateText();
}

// Doesn't call m_SliderEvent, so code can set the slider without setting off its listeners.
void SliderUI::SetSliderPosByPercent(float percent) {
  m_Percent = percent;
  UiElement& track = *Find<UiElement>("track");
  track.Set("value", Clamp01(percent));
  track.InvalidateLayout();
  EvaluateText();
}

void SliderUI::EvaluateSlider() {
  const float start = Find("start")->Position().x;
  const float end = Find("end")->Position().x;
  // With markers at 200 and 600, a pointer at 300 gives 0.25. The two must not coincide.
  SetSliderPosByPercent(Clamp01((Input::PointerPosition().x - start) / (end - start)));
  m_SliderEvent.Call(m_Percent);
}

void SliderUI::EvaluateText() {
  // Rounds down: 0.256 with one decimal and a multiplier of 1 shows 0.2.
  const float scale = std::pow(10.0f, static_cast<float>(m_DecimalAmount));
  const float value = m_DecimalAmount > 0 ? std::floor(m_Percent * scale * m_PercentMultiplier) / scale
                                          : std::floor(m_Percent * 100 * m_PercentMultiplier / 100);
  Find<Label>("percent")->SetText(fmt::format("{:g}", value));
}

}  // namespace clank
