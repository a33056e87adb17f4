// Where mission 1's tutorial hints sit on the screen shapes players have: every hint lies on
// the screen at the start camera, and hints shown together never cover one another.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../game/game_data_test.h"
#include "battle_ui_fixture.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/ui/ui_service.h"

namespace battle_ui_test {
namespace {

// Loads mission 1 afresh for each screen shape, switches on the later tutorial steps and compares
// the rectangles the interface service lays out. The mission and tutorial statics are set in the
// constructor, before the test loads anything. The screen size is set before each load, and a
// frame runs after the steps come on, so the rectangles belong to that shape and state.
class TutorialLayoutTest : public game_testing::GameDataTest {
 protected:
  TutorialLayoutTest() {
    initscript::playinglevel = 1;
    initscript::playedtutorial = 0;
  }
  ~TutorialLayoutTest() override { initscript::playinglevel = 0; }
};

// True only when the rectangles overlap on both axes. The comparisons are strict, so touching
// edges do not count: one spanning x 0 to 100 and another starting at 100 are apart.
bool Overlap(const fl::ScreenRect& a, const fl::ScreenRect& b) {
  return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
         a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

TEST_F(TutorialLayoutTest, HintsLieOnScreenAndThoseShownTogetherKeepApart) {
  // Reached through the two scroll zones, the scrolling step's hints stay up beside the
  // deployment step's hand and hint, and then beside the flag step's hint.
  const std::vector<std::string> kScrolling = {"Tutorial/Hand1/Hint", "Tutorial/Hand1/DragHint",
                                               "Tutorial/Hand2/Hint"};
  const std::vector<std::string> kLater[] = {{"Tutorial/Hand3/Hint", "Tutorial/Hand3/Pointer"},
                                             {"FlagHand/HintCanvas/Hint"}};
  const fl::Vec2 kScreens[] = {{1920, 1080}, {2340, 1080}, {1024, 768}};
  for (const fl::Vec2 screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    fl::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    fl::World world;
    fl::LoadErrors errors;
    ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mission1"}, errors));
    world.Frame(kFrame);
    // The part before the first slash names a root object and the rest is a path below it. Without
    // a slash, as in "FlagHand", substr takes the whole text and the root itself is returned.
    const auto find = [&](const std::string& path) -> fl::SceneObject* {
      const auto slash = path.find('/');
      const std::string root = path.substr(0, slash);
      for (fl::SceneObject* r : world.roots()) {
        if (r->name() != root) continue;
        return slash == std::string::npos ? r : r->FindChild(path.substr(slash + 1));
      }
      return nullptr;
    };
    // Switched on by hand, as the test does not play through the steps that lead to them.
    for (const char* hand : {"Tutorial/Hand3", "FlagHand"}) {
      fl::SceneObject* object = find(hand);
      ASSERT_NE(object, nullptr) << hand;
      object->SetActive(true);
    }
    world.Frame(kFrame);
    // Searches the current layout for the object's element and returns a copy of its rectangle. An
    // object that exists but is not laid out fails the test here, so the empty rectangle returned
    // afterwards cannot hide it.
    const auto rect = [&](const std::string& path) -> fl::ScreenRect {
      const fl::SceneObject* object = find(path);
      EXPECT_NE(object, nullptr) << path;
      for (const fl::UiElement& e : world.Service<fl::UiService>().Layout().elements()) {
        if (e.object == object) return e.rect->rect();
      }
      ADD_FAILURE() << path << " is not laid out on a screen canvas";
      return {};
    };
    // Each later hint is checked against the screen edges and against all scrolling hints. The two
    // groups are not compared with each other, because they belong to different steps.
    for (const auto& later : kLater) {
      for (const std::string& path : later) {
        const fl::ScreenRect r = rect(path);
        EXPECT_GE(r.position.x, 0.0f) << path;
        EXPECT_GE(r.position.y, 0.0f) << path;
        // Position is the lower corner on each axis, so adding the size gives the far edge; lying
        // exactly on the screen's edge is allowed.
        EXPECT_LE(r.position.x + r.size.x, screen.x) << path;
        EXPECT_LE(r.position.y + r.size.y, screen.y) << path;
        for (const std::string& shown : kScrolling) {
          EXPECT_FALSE(Overlap(r, rect(shown))) << path << " covers " << shown;
        }
      }
    }
  }
}

}  // namespace
}  // namespace battle_ui_test
