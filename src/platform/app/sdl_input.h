#pragma once
// Turns the window's SDL events into input: pixels with the origin at the bottom-left.

#include "platform/input/input_state.h"

#include <SDL.h>
#include <glm/glm.hpp>

namespace fl {

// Mouse events SDL makes up from fingers are left out, since the fingers arrive themselves.
void FeedInputEvent(const SDL_Event& event, glm::ivec2 window_size, InputState& input);

}  // namespace fl
