#pragma once
// A hidden offscreen window with a GL context and a renderer, shared by a test suite.

#include "platform/render/renderer.h"
#include "platform/render/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace fl::testing {

class OffscreenGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = Window::Open({.title = "render test", .size = {64, 64}, .vsync = false});
    if (window_) renderer_ = Renderer::Create();
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "no OpenGL 3.3 context here";
    renderer_->SetQuality(0);
    renderer_->SetRenderScale(1.0f);
  }

  static Renderer& renderer() { return *renderer_; }
  static Window& window() { return *window_; }

 private:
  static inline std::unique_ptr<Window> window_;
  static inline std::unique_ptr<Renderer> renderer_;
};

// Pixel in screen coordinates (origin bottom-left) of a picture whose rows run from the top.
inline glm::ivec4 ScreenPixel(const Image& image, int x, int y) {
  return glm::ivec4(image.At(x, image.height - 1 - y));
}

}  // namespace fl::testing
