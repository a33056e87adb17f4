#pragma once
// Input of the current world for game code: fingers, the primary pointer, keys and axes.
// Positions are screen pixels, origin at the bottom-left corner (see input_state.h).

#include "platform/core/math.h"
#include "platform/input/touch.h"

#include <string_view>
#include <vector>

namespace fl {

class Input {
 public:
  // The primary pointer (the mouse, or the first finger down) went down / up this frame.
  static bool PointerPressedThisFrame();
  static bool PointerReleasedThisFrame();
  static bool PointerHeld();
  static Vec2 PointerPosition();

  static const std::vector<Touch>& Touches();
  static int TouchCount();

  // Key names as in input_state.h, any case; the back button reads as "Escape".
  static bool KeyDown(std::string_view key);  // went down this frame
  static bool AnyKeyDown();
  static bool KeyHeld(std::string_view key);
  static bool KeyUp(std::string_view key);  // went up this frame

  static float Axis(std::string_view name);

  static void SetMultiTouch(bool enabled);
  static bool MultiTouch();
};

}  // namespace fl
