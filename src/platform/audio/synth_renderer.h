#pragma once
// Turns a recipe into a mono clip. Deterministic: the same recipe gives the same samples.

#include "platform/audio/clip.h"
#include "platform/audio/synth_recipe.h"

namespace fl {

Clip RenderSynthRecipe(const SynthRecipe& recipe);
// The number of frames RenderSynthRecipe gives, without rendering.
std::size_t RenderedFrames(const SynthRecipe& recipe);

}  // namespace fl
