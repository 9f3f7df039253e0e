/*
 * Splits a signal into what lies below, around and above a frequency. Run carries its state from
 * one sample to the next, so each signal needs a filter of its own, tuned before it runs.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/render/Signal.h"

namespace clank::synth {

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  struct Output {
    float low;
    float band;
    float high;
  };

  void Tune(float frequency, float resonance) {
    constexpr float kHighest = 0.45f;
    // The tangent shoots up towards half the sample rate, so the frequency is capped at 0.45 *
    // 44100 = 19845 Hz.
    m_Gain = std::tan(std::numbers::pi_v<float> * std::min(frequency / kSampleRate, kHighest));
    m_Damping = 1 / resonance;
    m_Scale = 1 / (1 + m_Gain * (m_Gain + m_Damping));
  }

  Output Run(float input) {
    const float band = m_Scale * (m_Band + m_Gain * (input - m_Low));
    const float low = m_Low + m_Gain * band;
    m_Band = 2 * band - m_Band;
    m_Low = 2 * low - m_Low;
    return {low, band * m_Damping, input - m_Damping * band - low};
  }

 private:
  float m_Gain = 0;
  float m_Damping = 1;
  float m_Scale = 1;
  float m_Band = 0;
  float m_Low = 0;
};

}  // namespace clank::synth
