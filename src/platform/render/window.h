#pragma once
// The game's window with its OpenGL 3.3 core context. Under SDL_VIDEODRIVER=offscreen this still
// gives a real context (software rendering), so pictures can be made with no display.

#include <SDL.h>
#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace fl {

struct WindowOptions {
  std::string title = "Frontline 44";
  glm::ivec2 size{0, 0};  // 0 x 0 = the desktop's size, turned to landscape
  bool vsync = true;
};

class Window {
 public:
  // Null (with a logged reason) when video, the window or the GL context is unavailable.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drawable size in pixels.
  glm::ivec2 Size() const;
  // The desktop's size when the window opened.
  glm::ivec2 NativeScreenSize() const { return nativeScreenSize_; }

  // Feed every SDL event here; tracks minimising, focus and resizing.
  void HandleEvent(const SDL_Event& event);
  // False while minimised, hidden or unfocused: the loop skips rendering and blocks in
  // SDL_WaitEvent instead of spinning.
  bool ShouldRender() const { return shown_ && focused_; }

  void Present();
  SDL_Window* Handle() const { return window_; }

 private:
  Window(SDL_Window* window, SDL_GLContext context, glm::ivec2 nativeScreenSize);

  SDL_Window* window_;
  SDL_GLContext context_;
  glm::ivec2 nativeScreenSize_;
  bool shown_ = true;
  bool focused_ = true;
};

}  // namespace fl
