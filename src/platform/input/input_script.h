#pragma once
// A timeline of input events at simulated times, for tests and unattended runs.
//
// JSON form (read by InputScriptParser):
// {
//   "units": "pixels" | "screen",   // default pixels; screen: 0 … 1 across, origin bottom-left
//   "screen": [w, h],               // optional: the screen it was recorded on, in pixels
//   "events": [                     // any order; equal times keep their listed order
//     {"time": 0.5, "type": "touch_down", "id": 0, "position": [x, y]},
//     {"time": 0.6, "type": "touch_move", "id": 0, "position": [x, y]},
//     {"time": 0.7, "type": "touch_up", "id": 0, "position": [x, y]},
//     {"time": 1.0, "type": "pointer_move", "position": [x, y]},
//     {"time": 1.2, "type": "click", "position": [x, y], "ctrl": false},  // press and release
//     {"time": 1.5, "type": "click", "target": "MainMenu/PlayButton"},  // taps the element's
//     centre
//     {"time": 1.8, "type": "mouse_down", "position": [x, y], "ctrl": false},  // left button
//     {"time": 1.9, "type": "mouse_up", "position": [x, y]},
//     {"time": 2.0, "type": "key_down", "key": "Escape"},
//     {"time": 2.1, "type": "key_up", "key": "Escape"},
//     {"time": 3.0, "type": "wheel", "amount": 1},                        // notches
//     {"time": 4.0, "type": "drag", "from": [x, y], "to": [x, y], "duration": 0.5,
//      "id": 1,          // a finger; without it the left mouse button drags
//      "ctrl": false}    // mouse only: ctrl held at the press (a pinch)
//   ]
// }
// Times are seconds from the start of the script. A drag presses at `from` at its time, moves
// along the straight line every frame, and lifts at `to` in the frame that reaches its end.
// A click, touch_down or touch_up takes a "target" in place of a "position": the scene path of
// an interface element, or its path's tail below a root ("MainMenu/PlayButton" finds
// "Menus/MainMenu/PlayButton"); it is looked up when the event is due, and a target that is not
// an active element then stops the script with an error naming it.

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fl {

enum class ScriptedAction {
  kTouchDown,
  kTouchMove,
  kTouchUp,
  kPointerMove,
  kClick,
  kMouseDown,
  kMouseUp,
  kKeyDown,
  kKeyUp,
  kWheel,
  kDrag
};

enum class ScriptUnits { kPixels, kScreen };

struct ScriptedEvent {
  double time = 0.0;
  ScriptedAction action = ScriptedAction::kPointerMove;
  std::optional<std::int64_t> finger;  // touches and finger drags
  glm::vec2 position{0.0f};            // for a drag: where it starts
  std::string target;                  // an element's scene path, in place of position
  glm::vec2 to{0.0f};                  // drag only
  double duration = 0.0;               // drag only
  std::string key;
  float amount = 0.0f;  // wheel notches
  bool ctrl = false;    // clicks and mouse drags
};

struct InputScript {
  ScriptUnits units = ScriptUnits::kPixels;
  std::optional<glm::ivec2> screen;  // pixel positions were taken on a screen of this size
  std::vector<ScriptedEvent> events;

  InputScript& TouchDown(double time, std::int64_t finger, glm::vec2 position);
  InputScript& TouchMove(double time, std::int64_t finger, glm::vec2 position);
  InputScript& TouchUp(double time, std::int64_t finger, glm::vec2 position);
  InputScript& PointerMove(double time, glm::vec2 position);
  InputScript& Click(double time, glm::vec2 position, bool ctrl = false);
  InputScript& ClickTarget(double time, std::string target);
  InputScript& MouseDown(double time, glm::vec2 position, bool ctrl = false);
  InputScript& MouseUp(double time, glm::vec2 position);
  InputScript& KeyDown(double time, std::string key);
  InputScript& KeyUp(double time, std::string key);
  InputScript& Wheel(double time, float notches);
  InputScript& Drag(double time, glm::vec2 from, glm::vec2 to, double duration,
                    std::optional<std::int64_t> finger = std::nullopt, bool ctrl = false);
};

}  // namespace fl
