/*
 * Opens an SDL window with an OpenGL context and ties both to one object. Open acquires video,
 * window and context in that order, undoing the earlier steps when a later one fails, and only
 * then builds the Window, so an existing object always holds both handles. HandleEvent keeps the
 * shown and focused flags that ShouldRender combines, and Present swaps the buffers.
 */
#include "platform/render/window.h"

#include "platform/core/log.h"

#include <utility>

namespace fl {
namespace {

glm::ivec2 DesktopSize() {
  SDL_DisplayMode mode{};
  // A failed query still yields a usable window size.
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {1280, 720};
  return {mode.w, mode.h};
}

glm::ivec2 Landscape(glm::ivec2 size) {
  // A 1080 x 1920 desktop becomes 1920 x 1080.
  if (size.y > size.x) std::swap(size.x, size.y);
  return size;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("Cannot start video: {}", SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has its own depth buffer

  const glm::ivec2 native = DesktopSize();
  // Both sides must be positive, otherwise the whole request is dropped for the desktop size.
  const glm::ivec2 size =
      options.size.x > 0 && options.size.y > 0 ? options.size : Landscape(native);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window) {
    log::Error("Cannot open a {}x{} window: {}", size.x, size.y, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    log::Error("Cannot create an OpenGL 3.3 core context: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Missing vertical sync is only logged; the window still opens.
  if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
    log::Info("No vertical sync: {}", SDL_GetError());
  }
  return std::unique_ptr<Window>(new Window(window, context, native));
}

Window::Window(SDL_Window* window, SDL_GLContext context, glm::ivec2 nativeScreenSize)
    : window_(window), context_(context), nativeScreenSize_(nativeScreenSize) {}

Window::~Window() {
  // The context goes before its window, and the quit call balances the SDL_InitSubSystem in Open.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::HandleEvent(const SDL_Event& event) {
  // Events for other windows must not change this window's flags.
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      shown_ = false;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Being shown again does not imply focus, so rendering may still wait for FOCUS_GAINED.
      shown_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    default:
      break;
  }
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace fl
