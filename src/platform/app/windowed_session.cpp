/*
 * Joins a window and a renderer to a World for one run. Each frame, BeginFrame collects SDL events
 * into pending_, matches the screen size and returns the time step; the World's input service then
 * pulls those events through the pump set by Connect, and EndFrame presents. With a screenshot
 * request the session steps by fixed time, never presents, and WriteScreenshot renders the picture
 * once ScreenshotDue says so.
 */
#include "platform/app/windowed_session.h"

#include "platform/app/sdl_input.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/render/image.h"
#include "platform/scene_render/render_service.h"

#include <algorithm>

namespace fl {
namespace {

constexpr float kLongestFrame = 0.1f;  // seconds; a stall does not become one huge step
constexpr int kHiddenWaitMs = 100;

}  // namespace

std::unique_ptr<WindowedSession> WindowedSession::Open(std::optional<glm::ivec2> size,
                                                       std::optional<ScreenshotRequest> screenshot,
                                                       double fixed_dt) {
  WindowOptions options;
  if (size) options.size = *size;
  // A screenshot run shows nothing, so it has no reason to keep pace with the display.
  options.vsync = !screenshot;
  std::unique_ptr<Window> window = Window::Open(options);
  if (!window) return nullptr;
  std::unique_ptr<Renderer> renderer = Renderer::Create();
  if (!renderer) return nullptr;
  return std::unique_ptr<WindowedSession>(
      new WindowedSession(std::move(window), std::move(renderer), std::move(screenshot), fixed_dt));
}

// Sets the screen size and render scale at once, so they are valid before the first BeginFrame.
WindowedSession::WindowedSession(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer,
                                 std::optional<ScreenshotRequest> screenshot, double fixed_dt)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      screenshot_(std::move(screenshot)),
      fixed_dt_(fixed_dt),
      last_frame_(std::chrono::steady_clock::now()) {
  MatchScreen();
}

void WindowedSession::Connect(World& world) {
  RenderService& service = world.Service<RenderService>();
  service.Attach(*renderer_);
  // BeginFrame returns early in a screenshot run, so this setting holds there; otherwise it is
  // renewed each frame.
  service.SetPresenting(!screenshot_);
  // Events are taken before each frame; input reads them when the frame starts its input.
  world.Service<InputService>().SetEventPump([this](InputState& input) {
    for (const SDL_Event& event : pending_) FeedInputEvent(event, window_->Size(), input);
    pending_.clear();
  });
}

float WindowedSession::BeginFrame(World& world, double simulated_seconds) {
  // Drops events the World did not pull during the last frame.
  pending_.clear();
  SDL_Event event;
  // The wait takes one event out of the queue, so it must be fed here; the loop below drains the
  // rest.
  if (!screenshot_ && !window_->ShouldRender() && SDL_WaitEventTimeout(&event, kHiddenWaitMs)) {
    FeedEvent(world, event);
  }
  while (SDL_PollEvent(&event)) FeedEvent(world, event);
  // Follows the events, so a resize already applies to the coming frame.
  MatchScreen();
  const auto now = std::chrono::steady_clock::now();
  const float measured = std::chrono::duration<float>(now - last_frame_).count();
  // Updated before the clamp below, so time lost in a stall is dropped and not caught up: after 2
  // s the step is 0.1 s, and the next one is measured afresh.
  last_frame_ = now;
  if (screenshot_) {
    // The last step lands on the asked time exactly; a picture at 0 s gets one empty step.
    return static_cast<float>(
        std::max(0.0, std::min(fixed_dt_, screenshot_->seconds - simulated_seconds)));
  }
  if (auto* service = world.FindService<RenderService>()) {
    service->SetPresenting(window_->ShouldRender());
  }
  return std::min(measured, kLongestFrame);
}

void WindowedSession::EndFrame() {
  if (!screenshot_ && window_->ShouldRender()) window_->Present();
}

bool WindowedSession::ScreenshotDue(double simulated_seconds) const {
  // The slack accepts a sum of steps that rounding left a hair short of the asked time.
  return screenshot_ && simulated_seconds >= screenshot_->seconds - 1e-9;
}

bool WindowedSession::WriteScreenshot(World& world) {
  // Presenting is off in these runs, so the frame is built here on request, at the window's size.
  const Frame& frame = world.Service<RenderService>().BuildFrame();
  return WritePng(renderer_->RenderToImage(frame, window_->Size()), screenshot_->file);
}

void WindowedSession::FeedEvent(World& world, const SDL_Event& event) {
  window_->HandleEvent(event);
  const bool closed = event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT &&
                                                 event.window.event == SDL_WINDOWEVENT_CLOSE);
  // This only asks for the end: the frame still runs, and RunProgram sees the quit reason after
  // it.
  if (closed) world.RequestQuit("window closed");
  pending_.push_back(event);
}

void WindowedSession::MatchScreen() {
  const glm::ivec2 size = window_->Size();
  Screen::SetSize(size.x, size.y);
  // The resolution is read after SetSize. A resolution 960 wide in a window 1920 wide gives 0.5;
  // the zero test avoids dividing by the width of an empty window.
  const float scale = size.x > 0 ? float(Screen::resolution_width()) / float(size.x) : 1.0f;
  renderer_->SetRenderScale(std::clamp(scale, 0.1f, 1.0f));
  // quality_level_ starts at -1, so the constructor's call passes on any other level; later calls
  // reach the renderer only after a change.
  if (Screen::quality_level() != quality_level_) {
    quality_level_ = Screen::quality_level();
    renderer_->SetQuality(quality_level_);
  }
}

void WindowedSession::ShowNotice(const char* title, const std::string& text) {
  // The box blocks until someone closes it, which would hold up a run made to write a picture and
  // exit.
  if (screenshot_) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, text.c_str(), window_->Handle());
}

}  // namespace fl
