// Mission 1's interface from the game's own data, shaped headless in every interface language:
// each label has a glyph for every character and stays inside its rectangle.

#include <gtest/gtest.h>

#include <filesystem>

#include "../game/game_data_test.h"
#include "../platform/ui/text_fit.h"
#include "battle_ui_fixture.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/ui/ui_service.h"
#include "state/SavedValues.h"

namespace battle_ui_test {
namespace {

class Mission1TextTest : public game_testing::GameDataTest {
 protected:
  Mission1TextTest() { initscript::playinglevel = 1; }
  ~Mission1TextTest() override { initscript::playinglevel = 0; }
};

// Shaping is exact to the pixel; a glyph's antialiased edge may pass the box by one.
constexpr float kEdge = 1.0f;

TEST_F(Mission1TextTest, EveryLabelHasItsGlyphsAndFitsItsBox) {
  // Shown later in a battle: the banners, the pause screen and the tutorial's later hands.
  const struct {
    const char* root;
    const char* child;  // "" for the root itself
  } kLater[] = {{"BattleScreens", "VictoryBanner"},
                {"BattleScreens", "DefeatBanner"},
                {"BattleScreens", "PauseUI"},
                {"Tutorial", "Hand3"},
                {"FlagHand", ""}};
  const struct {
    fl::Vec2 screen;
    int fraction;
  } kViews[] = {{{1920, 1080}, 0}, {{1920, 1080}, 1}, {{1024, 768}, 0}};
  for (const auto& view : kViews) {
    for (int language = 0; language < fl::kLanguageCount; ++language) {
      SCOPED_TRACE(testing::Message() << "language " << language << ", side " << view.fraction
                                      << ", screen " << view.screen.x << "x" << view.screen.y);
      fl::Screen::SetSize(static_cast<int>(view.screen.x), static_cast<int>(view.screen.y));
      SavedValues::_Language = language;
      initscript::fraction = view.fraction;
      initscript::playedtutorial = 0;
      fl::World world;
      fl::LoadErrors errors;
      ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mission1"}, errors));
      world.Frame(kFrame);  // the briefing takes its texts on its first frame
      for (const auto& later : kLater) {
        fl::SceneObject* screen = nullptr;
        for (fl::SceneObject* root : world.roots()) {
          if (root->name() == later.root) screen = root->FindChild(later.child);
        }
        ASSERT_NE(screen, nullptr) << later.root << "/" << later.child;
        screen->SetActive(true);
      }
      world.Frame(kFrame);

      fl::UiService& ui = world.Service<fl::UiService>();
      int shown = 0;
      for (const fl::UiElement& e : ui.Layout().elements()) {
        const fl::UiLabel* label = e.object->Get<fl::UiLabel>();
        if (!label || !label->enabled() || label->text.empty()) continue;
        const std::optional<fl::LabelLayout> text = ui.ShapeLabel(*label);
        ASSERT_TRUE(text);
        ++shown;
        const fl::Vec2 box = e.rect->rect().size;
        fl::ui_testing::ExpectTextFits(*text, box, kEdge, e.object->name() + ": " + label->text);
      }
      // Money, three prices, the briefing's heading and text, the tutorial's five hints, two
      // banners, the pause screen's title and two buttons.
      EXPECT_GE(shown, 16);
    }
  }
}

}  // namespace
}  // namespace battle_ui_test
