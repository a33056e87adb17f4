#include "platform/app/display_options.h"
#include "platform/app/runner.h"

#include "../render/offscreen_gl.h"
#include "platform/render/image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace fl {
namespace {

TEST(DisplayOptionsTest, WindowSizes) {
  struct Case {
    const char* text;
    std::optional<glm::ivec2> size;
  };
  const Case cases[] = {{"1280x720", glm::ivec2(1280, 720)},
                        {"64x64", glm::ivec2(64, 64)},
                        {"1280", {}},
                        {"1280x", {}},
                        {"x720", {}},
                        {"12a0x720", {}},
                        {"-1280x720", {}},
                        {"20x20", {}},
                        {"99999x720", {}}};
  for (const Case& c : cases) EXPECT_EQ(ParseWindowSize(c.text), c.size) << c.text;
}

TEST(DisplayOptionsTest, ScreenshotFileAndTime) {
  struct Case {
    const char* text;
    bool valid;
    const char* file;
    double seconds;
  };
  const Case cases[] = {{"f.png", true, "f.png", 0.0},
                        {"f.png@2", true, "f.png", 2.0},
                        {"a@b.png@0.5", true, "a@b.png", 0.5},
                        {"f.png@", false, "", 0},
                        {"f.png@-1", false, "", 0},
                        {"f.png@2s", false, "", 0},
                        {"@2", false, "", 0},
                        {"", false, "", 0}};
  for (const Case& c : cases) {
    const auto request = ParseScreenshot(c.text);
    ASSERT_EQ(request.has_value(), c.valid) << c.text;
    if (!request) continue;
    EXPECT_EQ(request->file, c.file);
    EXPECT_DOUBLE_EQ(request->seconds, c.seconds);
  }
}

class ScreenshotRunTest : public testing::OffscreenGl {};

// The run opens its own window and GL context, so it goes in a fresh child process.
TEST_F(ScreenshotRunTest, ShowcaseWritesAPictureOfTheWindowSizeAndExitsZero) {
  // The child runs this body again; the folder name reaches it through the environment.
  const auto own = std::filesystem::temp_directory_path() / ("fl-shot-" + std::to_string(getpid()));
  setenv("FL_SCREENSHOT_TEST_DIR", own.c_str(), 0);
  const std::filesystem::path dir = std::getenv("FL_SCREENSHOT_TEST_DIR");
  std::filesystem::create_directories(dir);
  const auto file = dir / "showcase.png";
  Options options;
  options.scene = "showcase";
  options.window = "320x180";
  options.screenshot = file.string() + "@0.5";
  options.prefs = (dir / "prefs").string();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // _exit: the child's GL driver is not torn down for the leak checker to read.
  EXPECT_EXIT(_exit(RunProgram(options, {})), ::testing::ExitedWithCode(0), "");

  const std::optional<Image> picture = LoadPng(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 320);
  EXPECT_EQ(picture->height, 180);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture->height; y += 2) {
    for (int x = 0; x < picture->width; x += 2) {
      const glm::u8vec4 p = picture->At(x, y);
      colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
    }
  }
  EXPECT_GT(colours.size(), 200u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fl
