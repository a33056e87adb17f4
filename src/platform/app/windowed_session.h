#pragma once
// A run with a window: events in, frames at the measured time, the picture out. For a
// screenshot the frames run at the fixed frame time, nothing is shown, and the last frame is
// written as a PNG.

#include "platform/app/display_options.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fl {

class World;

class WindowedSession {
 public:
  // Null (logged) when no window or renderer can be made.
  static std::unique_ptr<WindowedSession> Open(std::optional<glm::ivec2> size,
                                               std::optional<ScreenshotRequest> screenshot,
                                               double fixed_dt);

  // Draws `world` from now on; the world must end before this session.
  void Connect(World& world);

  // Takes the pending events and returns the time the next frame covers. While the window is
  // hidden or unfocused it waits for events (up to a tenth of a second) instead of spinning.
  float BeginFrame(World& world, double simulated_seconds);
  // Shows the frame the world rendered.
  void EndFrame();

  // Screenshot runs: whether the simulated time has been reached, and writing the picture.
  bool ScreenshotDue(double simulated_seconds) const;
  bool WriteScreenshot(World& world);

  // A message for the player in a box of its own; not shown in screenshot runs.
  void ShowNotice(const char* title, const std::string& text);

 private:
  WindowedSession(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer,
                  std::optional<ScreenshotRequest> screenshot, double fixed_dt);
  void FeedEvent(World& world, const SDL_Event& event);
  void MatchScreen();

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::optional<ScreenshotRequest> screenshot_;
  double fixed_dt_;
  int quality_level_ = -1;
  std::vector<SDL_Event> pending_;  // this frame's events, for the input service
  std::chrono::steady_clock::time_point last_frame_;
};

}  // namespace fl
