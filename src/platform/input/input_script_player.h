#pragma once
// Feeds an input script into an InputState as simulated time passes.

#include "platform/input/input_script.h"
#include "platform/input/input_state.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fl {

class InputScriptPlayer {
 public:
  // Where a targeted event taps: the element's centre in pixels, or empty with `error` set.
  using TargetLocator =
      std::function<std::optional<glm::vec2>(const std::string& target, std::string& error)>;

  // `screen_size` in pixels turns screen units into pixels.
  InputScriptPlayer(InputScript script, glm::vec2 screen_size);

  // Feeds every event due by `now` (seconds since the script started, never going back) and
  // moves the drags under way. Call it each frame right after InputState::BeginFrame.
  // A target that cannot be found stops the script with error() set.
  void Feed(double now, InputState& input, const TargetLocator& locate = {});
  bool finished() const { return next_ == events_.size() && drags_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void Start(const ScriptedEvent& event, glm::vec2 position, InputState& input);
  std::optional<glm::vec2> Place(const ScriptedEvent& event, const TargetLocator& locate);
  // Returns true when the drag has reached its end and let go.
  bool MoveDrag(const ScriptedEvent& drag, double now, InputState& input) const;
  glm::vec2 Pixels(glm::vec2 position) const;

  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
  std::vector<ScriptedEvent> drags_;
  ScriptUnits units_;
  glm::vec2 screen_size_;
  std::string error_;
};

}  // namespace fl
