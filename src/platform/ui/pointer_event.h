#pragma once
// What an interface element hears of one pointer (a finger or the mouse).

#include <cstdint>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace fl {

struct PointerEvent {
  std::int64_t pointer_id = 0;  // the finger's id; the mouse is -1
  Vec2 position{0.0f};          // screen pixels, origin bottom-left, y up
  Vec2 delta{0.0f};             // movement this frame
  Vec2 press_position{0.0f};    // where the pointer went down
  Ref<SceneObject> pressed;     // the element that took the press
  Ref<SceneObject> dragged;     // the element being dragged, if a drag began
};

}  // namespace fl
