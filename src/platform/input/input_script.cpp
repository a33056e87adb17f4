/*
 * Builds an input timeline in code: each method appends one event and returns the script, so calls
 * can be chained. Events stay in call order, not time order, and nothing is checked or played
 * here. Positions are stored exactly as given, and `units` decides how they are meant: (0.5, 0.5)
 * is the centre in screen units but a spot near the bottom-left corner in pixels.
 */
#include "platform/input/input_script.h"

namespace fl {

InputScript& InputScript::TouchDown(double time, std::int64_t finger, glm::vec2 position) {
  events.push_back(
      {.time = time, .action = ScriptedAction::kTouchDown, .finger = finger, .position = position});
  return *this;
}

InputScript& InputScript::TouchMove(double time, std::int64_t finger, glm::vec2 position) {
  events.push_back(
      {.time = time, .action = ScriptedAction::kTouchMove, .finger = finger, .position = position});
  return *this;
}

InputScript& InputScript::TouchUp(double time, std::int64_t finger, glm::vec2 position) {
  events.push_back(
      {.time = time, .action = ScriptedAction::kTouchUp, .finger = finger, .position = position});
  return *this;
}

InputScript& InputScript::PointerMove(double time, glm::vec2 position) {
  // Fields left out of the initialiser keep their ScriptedEvent defaults; here `finger` stays
  // empty.
  events.push_back({.time = time, .action = ScriptedAction::kPointerMove, .position = position});
  return *this;
}

InputScript& InputScript::Click(double time, glm::vec2 position, bool ctrl) {
  events.push_back(
      {.time = time, .action = ScriptedAction::kClick, .position = position, .ctrl = ctrl});
  return *this;
}

InputScript& InputScript::ClickTarget(double time, std::string target) {
  // `position` stays at (0, 0) and means nothing here; a non-empty `target` is what tells this
  // click from one at a point.
  events.push_back({.time = time, .action = ScriptedAction::kClick, .target = std::move(target)});
  return *this;
}

InputScript& InputScript::MouseDown(double time, glm::vec2 position, bool ctrl) {
  events.push_back(
      {.time = time, .action = ScriptedAction::kMouseDown, .position = position, .ctrl = ctrl});
  return *this;
}

InputScript& InputScript::MouseUp(double time, glm::vec2 position) {
  // There is no ctrl argument, since ctrl is given with the press.
  events.push_back({.time = time, .action = ScriptedAction::kMouseUp, .position = position});
  return *this;
}

InputScript& InputScript::KeyDown(double time, std::string key) {
  events.push_back({.time = time, .action = ScriptedAction::kKeyDown, .key = std::move(key)});
  return *this;
}

InputScript& InputScript::KeyUp(double time, std::string key) {
  events.push_back({.time = time, .action = ScriptedAction::kKeyUp, .key = std::move(key)});
  return *this;
}

InputScript& InputScript::Wheel(double time, float notches) {
  events.push_back({.time = time, .action = ScriptedAction::kWheel, .amount = notches});
  return *this;
}

InputScript& InputScript::Drag(double time, glm::vec2 from, glm::vec2 to, double duration,
                               std::optional<std::int64_t> finger, bool ctrl) {
  // One event covers the whole gesture and stores its length, not its end time: time 4.0 with
  // duration 0.5 ends at 4.5. An empty `finger` makes it a left-button mouse drag, the only kind
  // for which `ctrl` matters. Designated initialisers must follow the field order of
  // ScriptedEvent, so reordering that struct means reordering these.
  events.push_back({.time = time,
                    .action = ScriptedAction::kDrag,
                    .finger = finger,
                    .position = from,
                    .to = to,
                    .duration = duration,
                    .ctrl = ctrl});
  return *this;
}

}  // namespace fl
