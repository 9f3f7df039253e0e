#pragma once

#include "synth/render/Signal.h"

namespace clank::synth {

/// Adds to `mix` the sound of a hall in which `dry` is played. `dry` is as long as `mix`.
void AddReverberation(Stereo& mix, const Signal& dry);

/// Adds to `mix` fading repeats of `dry`, `delay` samples apart, to the left and to the right by turns.
void AddEcho(Stereo& mix, const Signal& dry, std::size_t delay);

}  // namespace clank::synth
