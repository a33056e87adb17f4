#include "platform/input/input_service.h"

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
  PlayScript(std::move(*script));
  return "";
}

void InputService::ReadInput() {
  const float delta = world_.clock().unscaled_delta;
  state_.BeginFrame(delta);
  state_.SetRecordingTime(recorded_time_);
  if (pump_) pump_(state_);
  for (Playing& s : scripts_) {
    s.player.Feed(s.time, state_, locate_);
    if (script_error_.empty()) script_error_ = s.player.error();
    s.time += delta;
  }
  std::erase_if(scripts_, [](const Playing& s) { return s.player.finished(); });
  recorded_time_ += delta;
}

}  // namespace fl
