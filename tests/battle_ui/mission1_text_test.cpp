// Mission 1's interface from the game's own data, shaped headless in every interface language:
// each label has a glyph for every character and stays inside its rectangle.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "../platform/prefs/prefs_test_support.h"
#include "battle_ui_fixture.h"
#include "game/register_game.h"
#include "platform/components/audio_service.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/prefs/current_store.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/ui_service.h"
#include "state/SaveGame.h"
#include "state/SavedValues.h"

namespace battle_ui_test {
namespace {

class Mission1TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterGameTypes();
    fl::AudioService::output = fl::AudioOutput::kSilent;
  }

  Mission1TextTest()
      : prefs_(fl::PreferenceStore::Open(folder_ / "prefs.txt")),
        data_(std::filesystem::path(FL_SOURCE_DIR) / "data") {
    fl::SetPreferences(&prefs_);
    SaveGame::Load();
    fl::LoadErrors errors;
    EXPECT_TRUE(data_.LoadProject(errors));
    fl::RegisterSceneRenderAssets(data_);
    fl::ResourceStore::SetCurrent(&data_);
    initscript::playinglevel = 1;
  }
  ~Mission1TextTest() override {
    fl::ResourceStore::SetCurrent(nullptr);
    fl::SetPreferences(nullptr);
    initscript::playinglevel = 0;
    SavedValues::_Language = 0;
  }

  fl::prefs_testing::TempFolder folder_;
  fl::PreferenceStore prefs_;
  fl::ResourceStore data_;
};

// Shaping is exact to the pixel; a glyph's antialiased edge may pass the box by one.
constexpr float kEdge = 1.0f;

// The size of what the glyphs cover, from the topmost ink to the lowest.
fl::Vec2 InkSize(const fl::LabelLayout& text) {
  if (text.glyphs.empty()) return fl::Vec2(0.0f);
  fl::Vec2 low(std::numeric_limits<float>::max());
  fl::Vec2 high(std::numeric_limits<float>::lowest());
  for (const fl::LabelGlyph& g : text.glyphs) {
    low = glm::min(low, g.offset);
    high = glm::max(high, g.offset + g.size);
  }
  return high - low;
}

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
        EXPECT_EQ(text->missing_glyphs, 0) << e.object->name() << ": " << label->text;
        const fl::Vec2 ink = InkSize(*text);
        EXPECT_LE(ink.x, box.x + kEdge) << e.object->name() << ": " << label->text;
        EXPECT_LE(ink.y, box.y + kEdge) << e.object->name() << ": " << label->text;
      }
      // Money, three prices, the briefing's heading and text, the tutorial's five hints, two
      // banners, the pause screen's title and two buttons.
      EXPECT_GE(shown, 16);
    }
  }
}

}  // namespace
}  // namespace battle_ui_test
