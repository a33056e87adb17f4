#pragma once
// One hidden offscreen window with a GL context and a renderer for the whole test process.
// They are never closed: unloading the GL driver would turn its own bookkeeping into leak
// reports without a trace of where it came from.

#include "platform/render/renderer.h"
#include "platform/render/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fl::testing {

class OffscreenGl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Shared().renderer) GTEST_SKIP() << "no OpenGL 3.3 context here";
    renderer().SetQuality(0);
    renderer().SetRenderScale(1.0f);
  }

  static Renderer& renderer() { return *Shared().renderer; }
  static Window& window() { return *Shared().window; }

 private:
  struct Context {
    Window* window = nullptr;
    Renderer* renderer = nullptr;
  };
  static const Context& Shared() {
    static const Context context = [] {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      Context made;
      made.window =
          Window::Open({.title = "render test", .size = {64, 64}, .vsync = false}).release();
      if (made.window) made.renderer = Renderer::Create().release();
      return made;
    }();
    return context;
  }
};

// Pixel in screen coordinates (origin bottom-left) of a picture whose rows run from the top.
inline glm::ivec4 ScreenPixel(const Image& image, int x, int y) {
  return glm::ivec4(image.At(x, image.height - 1 - y));
}

}  // namespace fl::testing
