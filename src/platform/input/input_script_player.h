#pragma once
// Feeds an input script into an InputState as simulated time passes.

#include "platform/input/input_script.h"
#include "platform/input/input_state.h"

#include <glm/glm.hpp>

#include <vector>

namespace fl {

class InputScriptPlayer {
 public:
  // `screen_size` in pixels turns screen units into pixels.
  InputScriptPlayer(InputScript script, glm::vec2 screen_size);

  // Feeds every event due by `now` (seconds since the script started, never going back) and
  // moves the drags under way. Call it each frame right after InputState::BeginFrame.
  void Feed(double now, InputState& input);
  bool finished() const { return next_ == events_.size() && drags_.empty(); }

 private:
  void Start(const ScriptedEvent& event, InputState& input);
  // Returns true when the drag has reached its end and let go.
  bool MoveDrag(const ScriptedEvent& drag, double now, InputState& input) const;
  glm::vec2 Pixels(glm::vec2 position) const;

  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
  std::vector<ScriptedEvent> drags_;
  ScriptUnits units_;
  glm::vec2 screen_size_;
};

}  // namespace fl
