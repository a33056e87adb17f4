/*
 * Gathers a frame's input in one InputState from the event pump and from the scripts under way,
 * and can record it as a script.
 */
#include "platform/input/input_service.h"

#include <fmt/format.h>

#include "platform/core/screen.h"
#include "platform/input/input_script_parser.h"

namespace fl {

void InputService::PlayScript(InputScript script) {
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  scripts_.push_back({InputScriptPlayer(std::move(script), screen)});
}

std::string InputService::PlayScriptFile(const std::filesystem::path& file) {
  InputScriptParser parser;
  std::optional<InputScript> script = parser.Load(file);
  if (!script) return parser.error();
  // Its pixels would land elsewhere on another screen.
  const glm::ivec2 screen(Screen::width(), Screen::height());
  // A script that names no screen size plays on any screen.
  if (script->screen && *script->screen != screen) {
    return fmt::format(
        "{}: recorded on a {}x{} screen, this run's is {}x{} (give --screen-size or --window "
        "{}x{})",
        file.string(), script->screen->x, script->screen->y, screen.x, screen.y, script->screen->x,
        script->screen->y);
  }
  PlayScript(std::move(*script));
  return "";
}

void InputService::StartRecording() {
  recording_.screen = glm::ivec2(Screen::width(), Screen::height());
  state_.RecordInto(&recording_);
}

void InputService::ReadInput() {
  const float delta = world_.clock().unscaled_delta;
  state_.BeginFrame(delta);
  // Set before anything is fed, so the frame's events carry its start time.
  state_.SetRecordingTime(recorded_time_);
  if (pump_) pump_(state_);
  for (Playing& s : scripts_) {
    // Fed before the time advances, so a new script's first frame is 0 and the next one is at 0 +
    // delta.
    s.player.Feed(s.time, state_, locate_);
    // Must be read before the erase below, which removes a stopped player along with its error.
    if (script_error_.empty()) script_error_ = s.player.error();
    s.time += delta;
  }
  std::erase_if(scripts_, [](const Playing& s) { return s.player.finished(); });
  recorded_time_ += delta;
}

}  // namespace fl
