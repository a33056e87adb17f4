/*
 * Checks the parsing of the window size and screenshot options, then runs the program itself and
 * inspects the PNG it leaves. A run happens in a child process, which reports back through its
 * exit code, its error output and a file in a folder both processes agree on. For the run that
 * succeeds, the parent loads the picture, lays out the same scene in its own process to learn
 * where the panel and labels belong, and compares pixels against those rectangles.
 */
#include "platform/app/display_options.h"
#include "platform/app/runner.h"

#include "../render/offscreen_gl.h"
#include "platform/components/register_components.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/render/image.h"
#include "platform/scene_physics/register_scene_physics.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/register_ui.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_service.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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
  // An empty size means the text must be refused. "20x20" and "99999x720" are well formed and
  // still refused, so sizes are held to a range as well as a format; 64x64 is inside it.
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

// Each run opens its own window and GL context, so it goes in a fresh child process.
class ScreenshotRunTest : public testing::OffscreenGl {
 protected:
  // The child runs the test body again; the folder's name reaches it through the environment,
  // so both write and read the same place.
  static std::filesystem::path FolderSharedWithChild(const char* variable) {
    const auto own = std::filesystem::temp_directory_path() /
                     (std::string(variable) + "-" + std::to_string(getpid()));
    // The last argument 0 keeps a value that is already set. The parent stores a path with its own
    // process id; the child inherits it, and its call here changes nothing although its id
    // differs.
    setenv(variable, own.c_str(), 0);
    const std::filesystem::path dir = std::getenv(variable);
    std::filesystem::create_directories(dir);
    // This style starts the test binary anew for the child instead of only forking, so the run
    // does not inherit this process's window or GL state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return dir;
  }
  static Options ShowcaseRun(const std::filesystem::path& dir, const char* window,
                             const std::string& screenshot) {
    Options options;
    options.scene = "showcase";
    options.window = window;
    options.screenshot = screenshot;
    options.prefs = (dir / "prefs").string();
    return options;
  }

  // The showcase's interface laid out headless at the picture's size: its panel and labels.
  static void ExpectTextOnlyInTheLabels(const Image& picture) {
    // The size is set before the scene is loaded and laid out, so that the rectangles come out in
    // the picture's own pixels.
    Screen::SetSize(picture.width, picture.height);
    // The program ran in the child, so this process has to register the component types itself
    // before it loads the scene.
    RegisterComponentsComponents(TypeTable::Get());
    RegisterScenePhysicsComponents(TypeTable::Get());
    RegisterSceneRenderComponents(TypeTable::Get());
    RegisterUiComponents(TypeTable::Get());
    ResourceStore resources(std::string(FL_SOURCE_DIR) + "/data");
    RegisterSceneRenderAssets(resources);
    LoadErrors errors;
    ASSERT_TRUE(resources.LoadProject(errors));
    ResourceStore::SetCurrent(&resources);
    {
      // The inner block destroys the world while the resource store is still alive and current.
      World world;
      ASSERT_TRUE(LoadSceneNow(world, resources, {std::string("showcase")}, errors));
      std::optional<ScreenRect> panel;
      std::vector<ScreenRect> labels;
      for (const UiElement& e : world.Service<UiService>().Layout().elements()) {
        if (e.object->Get<UiLabel>()) labels.push_back(e.rect->rect());
        if (e.object->name() == "Panel") panel = e.rect->rect();
      }
      ASSERT_TRUE(panel);
      // This count follows the showcase scene's data: a label added or removed there has to be
      // counted here too.
      ASSERT_EQ(labels.size(), 14u);
      ExpectText(picture, *panel, labels);
    }
    ResourceStore::SetCurrent(nullptr);
  }

  static void ExpectText(const Image& picture, const ScreenRect& panel,
                         const std::vector<ScreenRect>& labels) {
    // The right and bottom edges are left out: a label at x 10 with width 5 holds pixels 10 to 14.
    const auto inside = [](const ScreenRect& r, glm::ivec2 p) {
      return p.x >= r.position.x && p.y >= r.position.y && p.x < r.position.x + r.size.x &&
             p.y < r.position.y + r.size.y;
    };
    const auto pixel = [&](glm::ivec2 p) { return testing::ScreenPixel(picture, p.x, p.y); };
    // The panel's own colour: the median of its inner area, clear of its stretched frame and
    // of the labels.
    const glm::vec2 frame = panel.size * glm::vec2(0.05f, 0.08f);
    // A panel of 200 by 100 pixels loses 10 at the left and right and 8 at the top and bottom.
    const glm::ivec2 from = glm::ivec2(panel.position + frame);
    const glm::ivec2 to = glm::ivec2(panel.position + panel.size - frame);
    std::vector<glm::ivec2> between;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        bool inLabel = false;
        for (const ScreenRect& l : labels) inLabel |= inside(l, {x, y});
        if (!inLabel) between.push_back({x, y});
      }
    }
    // The median below reads the middle element, which needs a list that is not empty; a fair
    // number of samples also makes it steady.
    ASSERT_GT(between.size(), 100u);
    glm::ivec4 background;
    for (int c = 0; c < 3; ++c) {
      std::vector<int> values;
      for (glm::ivec2 p : between) values.push_back(pixel(p)[c]);
      // Only the middle element has to be in its sorted place, so a full sort is not needed. A
      // median, unlike a mean, is not shifted by a few stray bright pixels, which are what the
      // next check looks for.
      std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
      background[c] = values[values.size() / 2];
    }
    const auto difference = [&](glm::ivec2 p) {
      const glm::ivec4 d = glm::abs(pixel(p) - background);
      // The largest change in one channel counts: against a background of 40, 40, 40 a pixel of
      // 200, 190, 100 differs by 160.
      return std::max({d.r, d.g, d.b});
    };
    int strayPixels = 0;
    // Between the labels a difference of 61 already counts as stray, while ink inside a label
    // needs 121, so faint edges of letters do not pass for text.
    for (glm::ivec2 p : between) strayPixels += difference(p) > 60;
    EXPECT_EQ(strayPixels, 0) << "text or scene showing through the panel between the labels";
    for (const ScreenRect& l : labels) {
      int ink = 0;
      for (int y = int(l.position.y); y < int(l.position.y + l.size.y); ++y) {
        for (int x = int(l.position.x); x < int(l.position.x + l.size.x); ++x) {
          ink += difference({x, y}) > 120;
        }
      }
      EXPECT_GT(ink, 20) << "no text in the label at " << l.position.x << "," << l.position.y;
    }
  }
};

TEST_F(ScreenshotRunTest, ShowcaseWritesAPictureOfTheWindowSizeAndExitsZero) {
  const std::filesystem::path dir = FolderSharedWithChild("FL_SCREENSHOT_TEST_DIR");
  const auto file = dir / "showcase.png";
  // The picture is asked for at 0.5 s, and its file lies in the shared folder so the parent can
  // open it afterwards.
  const Options options = ShowcaseRun(dir, "640x360", file.string() + "@0.5");
  // _exit: the child's GL driver is not torn down for the leak checker to read.
  EXPECT_EXIT(_exit(RunProgram(options, {})), ::testing::ExitedWithCode(0), "");

  // Only the parent gets this far, because the child leaves through _exit.
  const std::optional<Image> picture = LoadPng(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 360);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture->height; y += 2) {
    for (int x = 0; x < picture->width; x += 2) {
      const glm::u8vec4 p = picture->At(x, y);
      // The three channels are packed into one number so that a set can count distinct colours: 1,
      // 2, 3 becomes 0x010203. More than 200 of them rules out a blank or nearly flat picture.
      colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
    }
  }
  EXPECT_GT(colours.size(), 200u);
  ExpectTextOnlyInTheLabels(*picture);
  std::filesystem::remove_all(dir);
}

// A run that ends before the picture's time has not done what it was asked.
TEST_F(ScreenshotRunTest, ARunEndingBeforeThePictureIsDueFails) {
  const std::filesystem::path dir = FolderSharedWithChild("FL_SCREENSHOT_EARLY_DIR");
  const auto file = dir / "late.png";
  Options options = ShowcaseRun(dir, "320x180", file.string() + "@2");
  // The run stops 1.5 s before the picture is due, which has to give exit code 1 and no file.
  options.seconds = 0.5;
  // The expected text is a regular expression matched against the child's error output, so the
  // literal parentheses are escaped.
  EXPECT_EXIT(_exit(RunProgram(options, {})), ::testing::ExitedWithCode(1),
              "late.png@2: the run ended \\(seconds\\) at 0.5 s, before the picture was due");
  EXPECT_FALSE(std::filesystem::exists(file));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fl
