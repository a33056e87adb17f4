#pragma once
// One finger on the screen, as the game reads it for the current frame.

#include <glm/glm.hpp>

#include <cstdint>

namespace fl {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCancelled };

struct Touch {
  std::int64_t id = 0;       // the window's finger id (>= 0); negative ids are synthesised
  glm::vec2 position{0.0f};  // pixels, origin at the bottom-left corner, y up
  glm::vec2 delta{0.0f};     // movement this frame (for a touch that began: since it began)
  TouchPhase phase = TouchPhase::kBegan;
};

}  // namespace fl
