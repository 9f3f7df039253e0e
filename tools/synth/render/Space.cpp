#include "synth/render/Space.h"

#include <numeric>

namespace clank::synth {
namespace {

/// In samples. They are prime, so that no two reflections keep coinciding.
constexpr std::array<std::size_t, 8> kReflectionDelays = {757, 947, 1153, 1361, 1607, 1871, 2179, 2521};
constexpr float kReflectivity = 0.8f;
/// The share of each sample that the walls smear into the next, which dulls the tail.
constexpr float kDullness = 0.35f;
/// Keeps a dying tail out of the denormal range.
constexpr float kFloor = 1e-12f;

constexpr int kEchoCount = 4;
constexpr float kEchoFade = 0.45f;

}  // namespace

// Delay lines that all feed each other, through a matrix that neither adds nor loses energy.
void AddReverberation(Stereo& mix, const Signal& dry) {
  constexpr std::size_t kLineCount = kReflectionDelays.size();
  std::array<Signal, kLineCount> lines;
  std::array<float, kLineCount> arriving{};
  for (std::size_t line = 0; line < kLineCount; ++line) lines[line].resize(kReflectionDelays[line]);

  for (std::size_t i = 0; i < dry.size(); ++i) {
    const float shared = std::accumulate(arriving.begin(), arriving.end(), kFloor) * 2 / kLineCount;
    for (std::size_t line = 0; line < kLineCount; ++line) {
      float& slot = lines[line][i % kReflectionDelays[line]];
      const float leaving = dry[i] / 4 + kReflectivity * (arriving[line] - shared);
      arriving[line] = slot + kDullness * (arriving[line] - slot);
      slot = leaving;
      mix[line % 2][i] += arriving[line];
    }
  }
}

void AddEcho(Stereo& mix, const Signal& dry, std::size_t delay) {
  float strength = 1;
  for (int echo = 1; echo <= kEchoCount; ++echo, strength *= kEchoFade) {
    Signal& side = mix[echo % 2];
    for (std::size_t i = echo * delay; i < dry.size(); ++i) side[i] += strength * dry[i - echo * delay];
  }
}

}  // namespace clank::synth
