#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace clank::synth {

inline constexpr int kSampleRate = 44100;

/// Samples from -1 to 1.
using Signal = std::vector<float>;
/// Left and right, of equal length.
using Stereo = std::array<Signal, 2>;

constexpr std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

}  // namespace clank::synth
