#pragma once

#include <cstdint>

#include "synth/recipe/Recipe.h"
#include "synth/render/Signal.h"

namespace clank::synth {

/// The layer playing one note, from silence to silence. Its `at` and `pan` are left to the mixer.
Signal RenderLayer(const Layer& layer, float noteFrequency, float noteSeconds, std::uint32_t noiseSeed);

}  // namespace clank::synth
