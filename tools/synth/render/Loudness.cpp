/*
 * Measures a sound by its energy with the bass cut, then scales it to a wanted level. The limiter
 * works after the gain, so a sound with high peaks can end up below that level.
 */
#include "synth/render/Loudness.h"

#include "synth/render/Filter.h"

namespace clank::synth {
namespace {

constexpr std::size_t kBlock = SampleCount(0.01);
constexpr std::size_t kBlocksPerWindow = 20;
constexpr float kBassCut = 100;

/// Samples below the knee are left alone, and none gets past the ceiling.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.9f;

float Limited(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // A sample of 1.2 is 0.6 over the knee and becomes 0.6 + 0.3 * tanh(2), about 0.89.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

float Loudness(const Stereo& sound) {
  std::vector<double> energies(sound[0].size() / kBlock + 1);
  for (const Signal& side : sound) {
    Filter ear;
    ear.Tune(kBassCut, 0.5f);
    for (std::size_t i = 0; i < side.size(); ++i) {
      const double heard = ear.Run(side[i]).high;
      energies[i / kBlock] += heard * heard;
    }
  }

  double window = 0;
  double loudest = 0;
  for (std::size_t block = 0; block < energies.size(); ++block) {
    // A running sum over 20 blocks of 441 samples, or 0.2 seconds: the newest block comes in as
    // the oldest drops out.
    window += energies[block] - (block >= kBlocksPerWindow ? energies[block - kBlocksPerWindow] : 0);
    loudest = std::max(loudest, window);
  }
  // Silence gives minus infinity, for which SetLoudness has no finite gain.
  return static_cast<float>(10 * std::log10(loudest / static_cast<double>(sound.size() * kBlock * kBlocksPerWindow)));
}

void SetLoudness(Stereo& sound, float decibels) {
  const float gain = std::pow(10.0f, (decibels - Loudness(sound)) / 20);
  for (Signal& side : sound) {
    for (float& sample : side) sample = Limited(sample * gain);
  }
}

}  // namespace clank::synth
