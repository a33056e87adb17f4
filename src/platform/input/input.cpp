/*
 * Forwards each static input query to the input state held by the current world's input service,
 * so game code needs no world or service at hand.
 */
#include "platform/input/input.h"

#include "platform/input/input_service.h"

namespace fl {
namespace {

// Looked up afresh on every call, so answers follow a change of current world; a reference taken
// from Touches() should not be kept across one.
InputState& State() {
  return World::Current().Service<InputService>().state();
}

}  // namespace

bool Input::PointerPressedThisFrame() {
  return State().PointerPressed();
}
bool Input::PointerReleasedThisFrame() {
  return State().PointerReleased();
}
bool Input::PointerHeld() {
  return State().PointerHeld();
}
Vec2 Input::PointerPosition() {
  return State().PointerPosition();
}
const std::vector<Touch>& Input::Touches() {
  return State().touches();
}
int Input::TouchCount() {
  return State().TouchCount();
}
bool Input::KeyDown(std::string_view key) {
  return State().KeyPressed(key);
}
bool Input::AnyKeyDown() {
  return State().AnyKeyPressed();
}
bool Input::KeyHeld(std::string_view key) {
  return State().KeyHeld(key);
}
bool Input::KeyUp(std::string_view key) {
  return State().KeyReleased(key);
}
float Input::Axis(std::string_view name) {
  return State().Axis(name);
}
void Input::SetMultiTouch(bool enabled) {
  State().SetMultiTouch(enabled);
}
bool Input::MultiTouch() {
  return State().multi_touch();
}

}  // namespace fl
