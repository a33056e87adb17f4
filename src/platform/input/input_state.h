#pragma once
// What the player does with fingers, mouse and keys, frame by frame.
//
// Each frame: BeginFrame(dt), then the window (or a script) feeds the raw events, then the game
// reads. Positions are pixels with the origin at the bottom-left corner of the screen and y up;
// the window flips its own top-left coordinates before feeding. The window should not feed the
// mouse events its platform synthesises from fingers.
//
// The mouse stands in for fingers: the left button is one finger; with ctrl held at the press,
// dragging makes two fingers mirrored around the press point; the wheel makes two fingers around
// the pointer that spread (wheel up) or close (wheel down) during the frames it turns, so a pinch
// reads the same from a mouse as from a touch screen.

#include "platform/input/input_script.h"
#include "platform/input/touch.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

class InputState {
 public:
  static constexpr std::int64_t kMouseFinger = -1;
  static constexpr std::int64_t kCtrlPinchFingers[2] = {-2, -3};
  static constexpr std::int64_t kWheelPinchFingers[2] = {-4, -5};
  static constexpr float kWheelPinchRadius = 100.0f;  // pixels from the pointer to each finger
  static constexpr float kWheelPinchStep = 40.0f;     // pixels of spread per wheel notch
  static constexpr float kMouseAxisScale = 0.1f;      // "Mouse X"/"Mouse Y" per pixel moved
  static constexpr float kWheelAxisScale = 0.1f;      // "Mouse ScrollWheel" per notch
  static constexpr float kKeyAxisSpeed = 3.0f;        // key axes move this much per second

  // Starts a frame: ended touches go, the rest become stationary; per-frame edges clear.
  void BeginFrame(float dt);

  void OnMouseMove(glm::vec2 position);
  void OnMouseDown(glm::vec2 position, bool ctrl_held);  // left button
  void OnMouseUp(glm::vec2 position);
  void OnMouseWheel(float notches);  // positive = away from the user
  void OnFingerDown(std::int64_t id, glm::vec2 position);
  void OnFingerMove(std::int64_t id, glm::vec2 position);
  void OnFingerUp(std::int64_t id, glm::vec2 position);
  void CancelTouches();  // e.g. the window lost focus
  // Key names as the window names them ("Escape", "Left", "A", "Space", "Left Shift"), any case.
  // The platform back button ("AC Back") arrives as "Escape".
  void OnKeyDown(std::string_view key);
  void OnKeyUp(std::string_view key);

  // While `into` is set, every event fed from now on is appended to it at `time` seconds (the
  // caller moves the time on each frame), so the run can be played again as a script.
  void RecordInto(InputScript* into) { recording_ = into; }
  void SetRecordingTime(double time) { recording_time_ = time; }

  // Off: while a finger is down, other fingers are ignored until they lift.
  void SetMultiTouch(bool enabled);
  bool multi_touch() const { return multi_touch_; }

  // Touches of this frame in the order they began, including those that ended this frame.
  const std::vector<Touch>& touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(std::int64_t id) const;

  // The primary pointer: the mouse, or the finger that went down while no other was.
  glm::vec2 PointerPosition() const { return pointer_; }
  bool PointerPressed() const { return pointer_pressed_; }
  bool PointerReleased() const { return pointer_released_; }
  bool PointerHeld() const { return primary_.has_value(); }

  bool KeyPressed(std::string_view key) const;  // went down this frame
  bool AnyKeyPressed() const { return !keys_pressed_.empty(); }
  bool KeyHeld(std::string_view key) const;
  bool KeyReleased(std::string_view key) const;  // went up this frame

  // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W) ease toward −1 … 1
  // like a controller stick; "Mouse X", "Mouse Y": pointer movement this frame × kMouseAxisScale;
  // "Mouse ScrollWheel": wheel notches this frame × kWheelAxisScale. Unknown names read 0.
  float Axis(std::string_view name) const;

 private:
  Touch* Find(std::int64_t id);
  void AddTouch(std::int64_t id, glm::vec2 position);
  void MoveTouch(std::int64_t id, glm::vec2 position);
  void EndTouch(std::int64_t id, glm::vec2 position, TouchPhase phase);
  bool Counted(std::int64_t id) const;
  bool HasLiveTouch() const;
  void MovePointer(glm::vec2 position);
  void MoveMouse(glm::vec2 position);
  void SpreadWheelPinch(float notches);
  float KeyAxisTarget(int axis) const;

  InputScript* recording_ = nullptr;
  double recording_time_ = 0.0;

  std::vector<Touch> touches_;
  std::set<std::int64_t> ignored_fingers_;
  bool multi_touch_ = true;

  std::optional<std::int64_t> primary_;
  glm::vec2 pointer_{0.0f};
  glm::vec2 pointer_delta_{0.0f};
  bool pointer_pressed_ = false;
  bool pointer_released_ = false;

  bool mouse_down_ = false;
  bool ctrl_pinch_ = false;
  glm::vec2 ctrl_pinch_anchor_{0.0f};
  glm::vec2 wheel_pinch_centre_{0.0f};
  float wheel_pinch_half_spread_ = 0.0f;
  float wheel_ = 0.0f;  // notches this frame

  std::set<std::string, std::less<>> keys_held_;
  std::set<std::string, std::less<>> keys_pressed_;
  std::set<std::string, std::less<>> keys_released_;
  float key_axes_[2] = {0.0f, 0.0f};  // at the start of the frame
  float dt_ = 0.0f;
};

}  // namespace fl
