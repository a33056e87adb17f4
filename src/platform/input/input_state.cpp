/*
 * Turns raw mouse, finger, wheel and key events into the state of one frame: touches, a single
 * pointer, keys and axes. The mouse acts as a finger, with ctrl as a mirrored pair of fingers, and
 * the wheel as a pinch. The On... handlers record the event if a recording is set and then change
 * the state; the helpers beneath them do not record, so handlers can share them without noting an
 * event twice. BeginFrame must run before a frame's events, as it clears what lasted one frame.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fl {
namespace {

// Applied both when a key is stored and when it is asked for, so "Space" and "space" are the same
// key.
std::string KeyName(std::string_view key) {
  std::string name(key);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name == "ac back" ? "escape" : name;
}

// One step of a controller-like axis: a reversal snaps through 0, then it moves at `speed`.
float StepAxis(float value, float target, float dt) {
  if (target != 0.0f && value * target < 0.0f) value = 0.0f;
  const float step = InputState::kKeyAxisSpeed * dt;
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

bool IsWheelFinger(std::int64_t id) {
  return id == InputState::kWheelPinchFingers[0] || id == InputState::kWheelPinchFingers[1];
}

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled;
}

}  // namespace

void InputState::BeginFrame(float dt) {
  // Stores the step that Axis() showed during the last frame. It has to use the old dt_ and the
  // keys as that frame left them, so it comes before dt_ is replaced.
  for (int axis = 0; axis < 2; ++axis) {
    key_axes_[axis] = StepAxis(key_axes_[axis], KeyAxisTarget(axis), dt_);
  }
  dt_ = dt;
  // A lifted touch stays listed until here so that the frame's readers can see it end. The wheel
  // pinch is ended only after this, or it would vanish unseen.
  std::erase_if(touches_, [](const Touch& touch) { return IsOver(touch.phase); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::kStationary;
    touch.delta = glm::vec2(0.0f);
  }
  // A wheel pinch lasts while the wheel turns: it reads as ended unless the wheel turns again
  // this frame (SpreadWheelPinch takes it up again).
  for (std::int64_t id : kWheelPinchFingers) {
    if (const Touch* touch = Find(id)) EndTouch(id, touch->position, TouchPhase::kEnded);
  }
  wheel_ = 0.0f;
  pointer_delta_ = glm::vec2(0.0f);
  pointer_pressed_ = false;
  pointer_released_ = false;
  keys_pressed_.clear();
  keys_released_.clear();
}

void InputState::OnMouseMove(glm::vec2 position) {
  if (recording_) recording_->PointerMove(recording_time_, position);
  MoveMouse(position);
}

void InputState::MoveMouse(glm::vec2 position) {
  if (ctrl_pinch_) {
    MoveTouch(kCtrlPinchFingers[0], position);
    // The second finger mirrors the first about the point of the press: with the anchor at (100,
    // 100) and the mouse at (130, 100) it lies at (70, 100).
    MoveTouch(kCtrlPinchFingers[1], 2.0f * ctrl_pinch_anchor_ - position);
  } else if (mouse_down_) {
    MoveTouch(kMouseFinger, position);
  }
  MovePointer(position);
}

void InputState::OnMouseDown(glm::vec2 position, bool ctrl_held) {
  if (recording_) recording_->MouseDown(recording_time_, position, ctrl_held);
  // One press at a time: a second button down while the first is held changes nothing, and whether
  // it is a pinch is settled by the first.
  if (mouse_down_) return;
  mouse_down_ = true;
  MovePointer(position);
  if (ctrl_held) {
    ctrl_pinch_ = true;
    ctrl_pinch_anchor_ = position;
    AddTouch(kCtrlPinchFingers[0], position);
    AddTouch(kCtrlPinchFingers[1], position);
  } else {
    AddTouch(kMouseFinger, position);
  }
}

void InputState::OnMouseUp(glm::vec2 position) {
  if (recording_) recording_->MouseUp(recording_time_, position);
  if (!mouse_down_) return;
  // Moves while the flags are still set, so that the fingers they stand for take the last step
  // before they end.
  MoveMouse(position);
  if (ctrl_pinch_) {
    EndTouch(kCtrlPinchFingers[0], position, TouchPhase::kEnded);
    EndTouch(kCtrlPinchFingers[1], 2.0f * ctrl_pinch_anchor_ - position, TouchPhase::kEnded);
  } else {
    EndTouch(kMouseFinger, position, TouchPhase::kEnded);
  }
  mouse_down_ = false;
  ctrl_pinch_ = false;
}

void InputState::OnMouseWheel(float notches) {
  if (recording_) recording_->Wheel(recording_time_, notches);
  wheel_ += notches;
  // Pinch fingers would make a third finger beside a held button: the wheel then only scrolls.
  if (!mouse_down_) SpreadWheelPinch(notches);
}

void InputState::OnFingerDown(std::int64_t id, glm::vec2 position) {
  if (recording_) recording_->TouchDown(recording_time_, id, position);
  AddTouch(id, position);
}

void InputState::OnFingerMove(std::int64_t id, glm::vec2 position) {
  if (recording_) recording_->TouchMove(recording_time_, id, position);
  MoveTouch(id, position);
  if (id == primary_) MovePointer(position);
}

void InputState::OnFingerUp(std::int64_t id, glm::vec2 position) {
  if (recording_) recording_->TouchUp(recording_time_, id, position);
  // Has to come before EndTouch, which clears primary_ and would leave the pointer short of the
  // place of the lift.
  if (id == primary_) MovePointer(position);
  EndTouch(id, position, TouchPhase::kEnded);
}

// Ends live touches as cancelled and forgets the held button, so a later mouse up is ignored. Held
// keys are left alone.
void InputState::CancelTouches() {
  for (Touch& touch : touches_) {
    if (!IsOver(touch.phase)) EndTouch(touch.id, touch.position, TouchPhase::kCancelled);
  }
  ignored_fingers_.clear();
  mouse_down_ = false;
  ctrl_pinch_ = false;
}

void InputState::OnKeyDown(std::string_view key) {
  if (recording_) recording_->KeyDown(recording_time_, std::string(key));
  std::string name = KeyName(key);
  if (keys_held_.contains(name)) return;  // key repeat
  keys_pressed_.insert(name);
  keys_held_.insert(std::move(name));
}

void InputState::OnKeyUp(std::string_view key) {
  if (recording_) recording_->KeyUp(recording_time_, std::string(key));
  const std::string name = KeyName(key);
  // A release counts only for a key known to be held. A key tapped within one frame reads as both
  // pressed and released, but not held.
  if (keys_held_.erase(name) > 0) keys_released_.insert(name);
}

void InputState::SetMultiTouch(bool enabled) {
  multi_touch_ = enabled;
  if (enabled) return;
  // Keep the first live finger; the others stop counting until they lift.
  bool first_live = true;
  // Touches that are already over stay, so their end can still be read this frame; the extra live
  // ones vanish without an ended phase.
  std::erase_if(touches_, [&](const Touch& touch) {
    if (IsOver(touch.phase)) return false;
    if (first_live) {
      first_live = false;
      return false;
    }
    ignored_fingers_.insert(touch.id);
    return true;
  });
}

// The pointer leads into touches_, so adding or erasing touches makes it invalid.
const Touch* InputState::FindTouch(std::int64_t id) const {
  const auto found = std::find_if(touches_.begin(), touches_.end(),
                                  [id](const Touch& touch) { return touch.id == id; });
  return found == touches_.end() ? nullptr : &*found;
}

bool InputState::KeyPressed(std::string_view key) const {
  return keys_pressed_.contains(KeyName(key));
}

bool InputState::KeyHeld(std::string_view key) const {
  return keys_held_.contains(KeyName(key));
}

bool InputState::KeyReleased(std::string_view key) const {
  return keys_released_.contains(KeyName(key));
}

// Works out the step without storing it, so asking several times in a frame does not speed the
// axis up. An unknown name gives 0.
float InputState::Axis(std::string_view name) const {
  if (name == "Horizontal") return StepAxis(key_axes_[0], KeyAxisTarget(0), dt_);
  if (name == "Vertical") return StepAxis(key_axes_[1], KeyAxisTarget(1), dt_);
  if (name == "Mouse X") return pointer_delta_.x * kMouseAxisScale;
  if (name == "Mouse Y") return pointer_delta_.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return wheel_ * kWheelAxisScale;
  return 0.0f;
}

Touch* InputState::Find(std::int64_t id) {
  return const_cast<Touch*>(FindTouch(id));
}

void InputState::AddTouch(std::int64_t id, glm::vec2 position) {
  if (!multi_touch_ && HasLiveTouch()) {
    ignored_fingers_.insert(id);
    return;
  }
  // A finger may lift and land again within one frame: the new press replaces the old one.
  std::erase_if(touches_, [id](const Touch& touch) { return touch.id == id; });
  ignored_fingers_.erase(id);
  touches_.push_back({id, position, glm::vec2(0.0f), TouchPhase::kBegan});
  // The first finger down while there is no primary one drives the pointer until it lifts. Wheel
  // fingers are left out, so scrolling does not read as a press.
  if (!primary_ && !IsWheelFinger(id)) {
    primary_ = id;
    pointer_pressed_ = true;
    MovePointer(position);
  }
}

void InputState::MoveTouch(std::int64_t id, glm::vec2 position) {
  Touch* touch = Counted(id) ? Find(id) : nullptr;
  if (!touch || IsOver(touch->phase) || touch->position == position) return;
  touch->delta += position - touch->position;
  touch->position = position;
  // A touch that moves in the frame it landed keeps kBegan, so the landing is not hidden; its
  // movement still shows in delta.
  if (touch->phase != TouchPhase::kBegan) touch->phase = TouchPhase::kMoved;
}

void InputState::EndTouch(std::int64_t id, glm::vec2 position, TouchPhase phase) {
  // Lifting an ignored finger only forgets it, so it can count again the next time it lands.
  if (ignored_fingers_.erase(id) > 0) return;
  MoveTouch(id, position);
  Touch* touch = Find(id);
  if (!touch || IsOver(touch->phase)) return;
  touch->phase = phase;
  if (id == primary_) {
    primary_.reset();
    pointer_released_ = true;
  }
}

bool InputState::Counted(std::int64_t id) const {
  return !ignored_fingers_.contains(id);
}

bool InputState::HasLiveTouch() const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const Touch& touch) { return !IsOver(touch.phase); });
}

void InputState::MovePointer(glm::vec2 position) {
  // Adds up over the frame: x going from 10 to 14 and then to 11 gives 4 - 3 = 1.
  pointer_delta_ += position - pointer_;
  pointer_ = position;
}

void InputState::SpreadWheelPinch(float notches) {
  // Fingers that BeginFrame has just ended are still found, so a wheel that keeps turning goes on
  // with the same pinch.
  const bool starting = !Find(kWheelPinchFingers[0]) && !Find(kWheelPinchFingers[1]);
  if (starting) {
    wheel_pinch_centre_ = pointer_;
    wheel_pinch_half_spread_ = kWheelPinchRadius;
  }
  // Each side takes half a step, so one notch changes the gap by kWheelPinchStep. The floor of 1
  // keeps the fingers from meeting or crossing.
  wheel_pinch_half_spread_ =
      std::max(wheel_pinch_half_spread_ + 0.5f * kWheelPinchStep * notches, 1.0f);
  for (int side = 0; side < 2; ++side) {
    const std::int64_t id = kWheelPinchFingers[side];
    const glm::vec2 outward(side == 0 ? -1.0f : 1.0f, 0.0f);
    if (starting) AddTouch(id, wheel_pinch_centre_ + outward * kWheelPinchRadius);
    Touch* touch = Find(id);
    if (!touch) continue;  // multi-touch is off
    // Must come before MoveTouch, which leaves a touch that is over where it is.
    if (touch->phase == TouchPhase::kEnded) touch->phase = TouchPhase::kMoved;
    MoveTouch(id, wheel_pinch_centre_ + outward * wheel_pinch_half_spread_);
  }
}

float InputState::KeyAxisTarget(int axis) const {
  const auto held = [&](const char* a, const char* b) {
    return keys_held_.contains(a) || keys_held_.contains(b);
  };
  const bool positive = axis == 0 ? held("right", "d") : held("up", "w");
  const bool negative = axis == 0 ? held("left", "a") : held("down", "s");
  // Opposite keys cancel out: "right" and "a" together give 1 - 1 = 0.
  return static_cast<float>(positive) - static_cast<float>(negative);
}

}  // namespace fl
