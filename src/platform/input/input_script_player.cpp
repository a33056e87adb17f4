/*
 * Replays a script by calling the same InputState handlers that real input uses. The constructor
 * sorts the events by time, and Feed walks them with next_, which only moves forward, so `now`
 * must not go back. A drag is the one event that outlives its start: a copy waits in drags_ and
 * MoveDrag advances it on each Feed until it lets go.
 */
#include "platform/input/input_script_player.h"

#include <fmt/format.h>

#include <algorithm>

namespace fl {
namespace {

// Frame times are sums of floats: an event this close counts as due.
constexpr double kTimeSlack = 1e-6;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, glm::vec2 screen_size)
    : events_(std::move(script.events)), units_(script.units), screen_size_(screen_size) {
  // The sort is stable so that events with equal times keep the order of the script, such as a
  // touch_down and touch_up both at 1.0.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
}

void InputScriptPlayer::Feed(double now, InputState& input, const TargetLocator& locate) {
  // With an event at 0.5 and `now` at 0.4999995, the slack makes it due in this frame rather than
  // one frame late.
  while (next_ < events_.size() && events_[next_].time <= now + kTimeSlack) {
    const std::optional<glm::vec2> position = Place(events_[next_], locate);
    if (!position) {
      // Skipping to the end and dropping the drags makes finished() true, so a stopped script does
      // not linger.
      next_ = events_.size();
      drags_.clear();
      return;
    }
    Start(events_[next_], *position, input);
    if (events_[next_].action == ScriptedAction::kDrag) drags_.push_back(events_[next_]);
    ++next_;
  }
  // Runs after the loop, so a drag begun just now already moves in this frame, and one with no
  // duration is pressed and let go within it. The predicate does the moving and is called once per
  // drag.
  std::erase_if(drags_, [&](const ScriptedEvent& drag) { return MoveDrag(drag, now, input); });
}

// A locator answers in pixels, so only the event's own position goes through Pixels. The preset
// reason is reported when no locator is set or it leaves the text alone.
std::optional<glm::vec2> InputScriptPlayer::Place(const ScriptedEvent& event,
                                                  const TargetLocator& locate) {
  if (event.target.empty()) return Pixels(event.position);
  std::string why = "nothing on screen can be tapped";
  std::optional<glm::vec2> place = locate ? locate(event.target, why) : std::nullopt;
  if (!place) error_ = fmt::format("at {:.3f} s, target \"{}\": {}", event.time, event.target, why);
  return place;
}

void InputScriptPlayer::Start(const ScriptedEvent& event, glm::vec2 position, InputState& input) {
  switch (event.action) {
    case ScriptedAction::kTouchDown:
      input.OnFingerDown(event.finger.value_or(0), position);
      break;
    case ScriptedAction::kTouchMove:
      input.OnFingerMove(event.finger.value_or(0), position);
      break;
    case ScriptedAction::kTouchUp:
      input.OnFingerUp(event.finger.value_or(0), position);
      break;
    case ScriptedAction::kPointerMove:
      input.OnMouseMove(position);
      break;
    case ScriptedAction::kClick:
      input.OnMouseMove(position);
      input.OnMouseDown(position, event.ctrl);
      input.OnMouseUp(position);
      break;
    case ScriptedAction::kMouseDown:
      input.OnMouseDown(position, event.ctrl);
      break;
    case ScriptedAction::kMouseUp:
      input.OnMouseUp(position);
      break;
    case ScriptedAction::kKeyDown:
      input.OnKeyDown(event.key);
      break;
    case ScriptedAction::kKeyUp:
      input.OnKeyUp(event.key);
      break;
    case ScriptedAction::kWheel:
      input.OnMouseWheel(event.amount);
      break;
    case ScriptedAction::kDrag:
      if (event.finger) {
        input.OnFingerDown(*event.finger, position);
      } else {
        input.OnMouseMove(position);
        input.OnMouseDown(position, event.ctrl);
      }
      break;
  }
}

bool InputScriptPlayer::MoveDrag(const ScriptedEvent& drag, double now, InputState& input) const {
  const double elapsed = now - drag.time;
  // A duration of 0 counts as done at once, which also keeps the division below from dividing by
  // zero.
  const bool done = elapsed + kTimeSlack >= drag.duration;
  const float progress = done ? 1.0f : static_cast<float>(elapsed / drag.duration);
  // Mixes in script units and converts afterwards. A drag from (0, 0) to (100, 0) in pixels, begun
  // at 1 s and lasting 2 s, is a quarter through at 1.5 s and stands at (25, 0).
  const glm::vec2 position = Pixels(glm::mix(drag.position, drag.to, progress));
  if (drag.finger) {
    input.OnFingerMove(*drag.finger, position);
    if (done) input.OnFingerUp(*drag.finger, position);
  } else {
    input.OnMouseMove(position);
    if (done) input.OnMouseUp(position);
  }
  return done;
}

// In screen units (0.5, 0.5) on a 1920x1080 screen becomes (960, 540).
glm::vec2 InputScriptPlayer::Pixels(glm::vec2 position) const {
  return units_ == ScriptUnits::kScreen ? position * screen_size_ : position;
}

}  // namespace fl
