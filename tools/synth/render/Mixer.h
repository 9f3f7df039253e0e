#pragma once

#include "synth/recipe/Recipe.h"
#include "synth/render/Signal.h"

namespace clank::synth {

/// The finished sound, the same every time. An effect ends in silence; a loop runs on into its own start.
/// Throws when the recipe comes out silent.
Stereo Render(const Recipe& recipe);

}  // namespace clank::synth
