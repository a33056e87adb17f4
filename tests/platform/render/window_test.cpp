/*
 * Hand-made SDL window events go straight to the shared window's HandleEvent, without SDL's queue,
 * and ShouldRender is read after each one.
 */
#include "platform/render/window.h"

#include "offscreen_gl.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

using testing::OffscreenGl;

SDL_Event WindowEvent(const Window& window, SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window.Handle());
  event.window.event = std::uint8_t(id);
  return event;
}

class WindowTest : public OffscreenGl {};

// Being minimised and being unfocused count separately. After both, regaining focus is not enough
// until the window is restored too. The list ends in a rendering state, which the shared window
// keeps for later tests.
TEST_F(WindowTest, StopsRenderingWhileMinimisedOrUnfocused) {
  EXPECT_EQ(window().Size(), glm::ivec2(64, 64));
  struct Step {
    SDL_WindowEventID event;
    bool shouldRender;
  };
  const Step steps[] = {{SDL_WINDOWEVENT_MINIMIZED, false},    {SDL_WINDOWEVENT_RESTORED, true},
                        {SDL_WINDOWEVENT_FOCUS_LOST, false},   {SDL_WINDOWEVENT_MINIMIZED, false},
                        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_RESTORED, true}};
  for (const Step& step : steps) {
    window().HandleEvent(WindowEvent(window(), step.event));
    EXPECT_EQ(window().ShouldRender(), step.shouldRender) << int(step.event);
  }
}

}  // namespace
}  // namespace fl
