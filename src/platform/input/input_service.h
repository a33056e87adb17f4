#pragma once
// The world's input: owns the frame's InputState and starts it at the top of every frame.
//
// In ReadInput: BeginFrame with the frame's real (unscaled) time, then the event pump (the
// window's SDL events), then the scripts under way, in the order they were started. Feeding state()
// outside the pump between frames would be cleared by BeginFrame, so the window feeds through the
// pump.

#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/input/input_script.h"
#include "platform/input/input_script_player.h"
#include "platform/input/input_state.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fl {

class InputService final : public WorldService {
 public:
  explicit InputService(World& world) : world_(world) {}

  InputState& state() { return state_; }
  const InputState& state() const { return state_; }

  void SetEventPump(std::function<void(InputState&)> pump) { pump_ = std::move(pump); }

  // Plays a script from the next frame on, that frame being its time 0; its time then runs
  // with real time. Screen units are turned into pixels with the screen size of that moment.
  // Scripts already under way play on beside it (they share the one pointer and keyboard).
  void PlayScript(InputScript script);
  // The `--input FILE` form: "" on success, else the parser's error naming the file, or why a
  // recording cannot be played on this screen.
  std::string PlayScriptFile(const std::filesystem::path& file);
  bool script_finished() const { return scripts_.empty(); }
  // The first script that stopped on a target it could not find says why; "" while none has.
  const std::string& script_error() const { return script_error_; }
  // How scripts find an element they name; the interface toolkit sets it.
  // From the next frame on, every event fed (by the window or a script) is kept in recording(),
  // timed so that PlayScript(recording()) from the same first frame feeds the same frames.
  // The recording notes the screen size, so that a replay on another size is refused.
  void StartRecording();
  const InputScript& recording() const { return recording_; }

  void SetTargetLocator(InputScriptPlayer::TargetLocator locate) { locate_ = std::move(locate); }

  // Whether an interface element that blocks touches lies under a screen point; the
  // interface toolkit sets the query, none means nothing blocks.
  void SetPointerBlockedQuery(std::function<bool(Vec2)> query) { blocked_ = std::move(query); }
  bool PointerBlocked(Vec2 point) const { return blocked_ && blocked_(point); }

  void ReadInput() override;

 private:
  World& world_;
  InputState state_;
  std::function<void(InputState&)> pump_;
  struct Playing {
    InputScriptPlayer player;
    double time = 0.0;  // seconds since the script started
  };
  std::vector<Playing> scripts_;
  std::function<bool(Vec2)> blocked_;
  InputScriptPlayer::TargetLocator locate_;
  std::string script_error_;
  InputScript recording_;
  double recorded_time_ = 0.0;  // seconds since recording started; runs like a script's time
};

}  // namespace fl
