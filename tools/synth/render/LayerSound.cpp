#include "synth/render/LayerSound.h"

#include <random>

#include "synth/render/Filter.h"

namespace clank::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
/// A decay or a release has ended when it has fallen to this.
constexpr float kSilence = 0.001f;
constexpr int kSamplesPerFilterTuning = 16;
/// The modes of a struck plate. No two are in tune, which is what makes it clang.
constexpr std::array kMetalModes = {1.0f, 1.58f, 2.27f, 2.91f, 3.77f, 5.13f, 6.59f};

/// A value that closes in on its goal by the same fraction every sample.
class Approach {
 public:
  Approach(float from, float to, float timeConstant)
      : m_Goal(to), m_Gap(from - to), m_Keep(std::exp(-kSampleSeconds / timeConstant)) {}

  float Next() {
    // Left to shrink for ever the gap would become a denormal, and those are very slow.
    m_Gap = std::abs(m_Gap) < kSilence * kSilence ? 0 : m_Gap * m_Keep;
    return m_Goal + m_Gap;
  }

 private:
  float m_Goal;
  float m_Gap;
  float m_Keep;
};

Approach Fade(float to, float seconds) {
  return {1, to, seconds / -std::log(kSilence)};
}

float Wrapped(float phase) {
  return phase - std::floor(phase);
}

/// A saw with its jump rounded off, so that high notes do not alias.
float Saw(float phase, float advance) {
  const float after = std::max(1 - phase / advance, 0.0f);
  const float before = std::max(1 - (1 - phase) / advance, 0.0f);
  return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
 public:
  Oscillator(const Layer& layer, std::uint32_t seed) : m_Layer(layer), m_Random(seed) {}

  /// `advance` is in cycles. As `brightness` falls from 1 to 0, so do the overtones of metal and of modulated sines.
  float Next(float advance, float brightness) {
    const float phase = m_Phases[0];
    m_Phases[0] = Wrapped(phase + advance);
    switch (m_Layer.wave) {
      case EWave::Sine:
        return std::sin(kTurn * phase + Modulation(advance) * brightness);
      case EWave::Triangle:
        return 4 * std::abs(Wrapped(phase + 0.75f) - 0.5f) - 1;
      case EWave::Saw:
        return Saw(phase, advance);
      case EWave::Square:
        return Saw(phase, advance) - Saw(Wrapped(phase + 0.5f), advance);
      case EWave::Metal:
        return Metal(advance, brightness);
      case EWave::Noise:
        return 2 * Chance() - 1;
      case EWave::Crackle:
        return Crackle(advance);
    }
    return 0;
  }

 private:
  float Chance() { return static_cast<float>(m_Random()) / static_cast<float>(std::minstd_rand::max()); }

  float Modulation(float advance) {
    if (m_Layer.fm == 0) return 0;
    m_Phases[1] = Wrapped(m_Phases[1] + advance * m_Layer.fmRatio);
    return m_Layer.fm * std::sin(kTurn * m_Phases[1]);
  }

  float Metal(float advance, float brightness) {
    constexpr float kLevel = 0.35f;
    const float falloff = 0.5f + 0.4f * brightness;
    float sum = std::sin(kTurn * m_Phases[0]);
    float strength = falloff;
    for (std::size_t mode = 1; mode < kMetalModes.size() && advance * kMetalModes[mode] < 0.5f; ++mode) {
      m_Phases[mode] = Wrapped(m_Phases[mode] + advance * kMetalModes[mode]);
      sum += strength * std::sin(kTurn * m_Phases[mode]);
      strength *= -falloff;
    }
    return sum * kLevel;
  }

  /// Short bursts of noise at random, as many a second as the pitch says.
  float Crackle(float advance) {
    constexpr float kBurstKeep = 0.985f;
    m_Burst = Chance() < advance ? 2 * Chance() : std::max(m_Burst * kBurstKeep, kSilence);
    return m_Burst * (2 * Chance() - 1);
  }

  const Layer& m_Layer;
  std::minstd_rand m_Random;
  std::array<float, kMetalModes.size()> m_Phases{};
  float m_Burst = 0;
};

void ApplyFilter(Signal& signal, const Layer& layer, float frequency, float Filter::Output::*output) {
  if (frequency == 0) return;
  Filter filter;
  Approach sweep(layer.sweep, 1, layer.sweepTime);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float factor = sweep.Next();
    if (i % kSamplesPerFilterTuning == 0) filter.Tune(frequency * factor, layer.resonance);
    signal[i] = filter.Run(signal[i]).*output;
  }
}

}  // namespace

Signal RenderLayer(const Layer& layer, float noteFrequency, float noteSeconds, std::uint32_t noiseSeed) {
  const bool isHeld = layer.sustain > 0;
  const float held = isHeld ? (layer.hold > 0 ? layer.hold : noteSeconds) : layer.attack + layer.decay;
  const float frequency = (layer.pitch > 0 ? layer.pitch : noteFrequency) * layer.ratio;
  const bool wobbles = layer.vibrato != 0 || layer.tremolo != 0;

  Oscillator oscillator(layer, noiseSeed);
  Approach bend(layer.bend, 1, layer.glide);
  Approach decay = Fade(layer.sustain, layer.decay);
  Approach release = Fade(0, layer.release);

  Signal signal(SampleCount(held + (isHeld ? layer.release : 0)));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    const float wobble = wobbles ? std::sin(kTurn * layer.rate * time) : 0;
    const float body = time < layer.attack ? time / layer.attack : decay.Next();
    const float envelope = body * (time < held ? 1 : release.Next());
    const float advance = frequency * bend.Next() * (1 + layer.vibrato * wobble) * kSampleSeconds;
    const float sample = oscillator.Next(advance, std::sqrt(envelope)) * (1 - layer.tremolo * (1 + wobble) / 2);
    signal[i] = layer.gain * envelope * (layer.drive > 0 ? std::tanh(sample * layer.drive) : sample);
  }

  ApplyFilter(signal, layer, layer.lowpass, &Filter::Output::low);
  ApplyFilter(signal, layer, layer.bandpass, &Filter::Output::band);
  ApplyFilter(signal, layer, layer.highpass, &Filter::Output::high);
  return signal;
}

}  // namespace clank::synth
