#pragma once

#include "synth/render/Signal.h"

namespace clank::synth {

/// The loudness, in decibels below full scale, of every sound whose recipe does not say otherwise.
inline constexpr float kStandardLoudness = -18;

/// How loud the loudest fifth of a second seems, in decibels. Deep bass counts for little, as it does to the ear.
float Loudness(const Stereo& sound);

/// Brings the sound to that loudness, rounding off peaks that would come near full scale.
void SetLoudness(Stereo& sound, float decibels);

}  // namespace clank::synth
