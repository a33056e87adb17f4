// The main menu's texts from the game's own data: with every screen switched on, every label
// of every screen (the barracks pages apart) fits its box, in every language, on the screen shapes
// players have.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "../platform/prefs/prefs_test_support.h"
#include "game/register_game.h"
#include "menus/LevelButtonScript.h"
#include "platform/components/audio_service.h"
#include "platform/core/screen.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"
#include "platform/prefs/current_store.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_service.h"
#include "state/SaveGame.h"
#include "state/SavedValues.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEdge = 2.0f;  // pixels of ink allowed past a box: antialiasing, not text

// Measures the smallest rectangle around the glyph boxes: a glyph 10 wide at x 0 and one 8 wide at
// x 12 give a width of 20. Text without glyphs returns zero early, because low and high would
// still hold their extreme starting values.
fl::Vec2 InkSize(const fl::LabelLayout& text) {
  if (text.glyphs.empty()) return fl::Vec2(0.0f);
  fl::Vec2 low(std::numeric_limits<float>::max());
  // lowest() rather than min(): for a float, min() is the smallest positive number, which would
  // spoil the result for glyphs lying wholly at negative offsets.
  fl::Vec2 high(std::numeric_limits<float>::lowest());
  for (const fl::LabelGlyph& g : text.glyphs) {
    low = glm::min(low, g.offset);
    high = glm::max(high, g.offset + g.size);
  }
  return high - low;
}

// The barracks pages are laid out and checked with the barracks.
bool IsBarracksPage(const fl::SceneObject& page) {
  return page.name() == "Barracks" || page.name() == "SurvivalBarracks" ||
         page.name() == "UnitInfoMenu";
}

// Points the process-wide preferences and resource store at this fixture's own members, so each
// test reads the real data folder but writes its preferences to a temporary one.
class MenuTextFitTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterGameTypes();
    fl::AudioService::output = fl::AudioOutput::kSilent;
  }
  MenuTextFitTest()
      : prefs_(fl::PreferenceStore::Open(folder_ / "prefs.txt")),
        data_(std::filesystem::path(FL_SOURCE_DIR) / "data") {
    fl::SetPreferences(&prefs_);
    fl::LoadErrors errors;
    // gtest does not allow ASSERT in a constructor, so a failed load is recorded here and the test
    // body still runs.
    EXPECT_TRUE(data_.LoadProject(errors));
    fl::RegisterSceneRenderAssets(data_);
    fl::ResourceStore::SetCurrent(&data_);
  }
  // The body runs before the members are destroyed, so the global pointers are cleared while their
  // targets still exist. Language and screen size are static as well and would otherwise leak into
  // the next test.
  ~MenuTextFitTest() override {
    fl::ResourceStore::SetCurrent(nullptr);
    fl::SetPreferences(nullptr);
    SavedValues::_Language = 0;
    fl::Screen::SetSize(1920, 1080);
  }

  // Declared first because prefs_ opens its file inside it: members are built in this order and
  // destroyed in reverse.
  fl::prefs_testing::TempFolder folder_;
  fl::PreferenceStore prefs_;
  fl::ResourceStore data_;
};

TEST_F(MenuTextFitTest, EveryLabelFitsItsBoxInEveryLanguageAndScreenShape) {
  const fl::Vec2 kScreens[] = {{1920, 1080}, {2340, 1080}, {1024, 768}};  // 16:9, 19.5:9, 4:3
  prefs_.SetInt("_LanguageSet", 1);
  for (const fl::Vec2 screen : kScreens) {
    for (int language = 0; language < fl::kLanguageCount; ++language) {
      SCOPED_TRACE(testing::Message()
                   << fl::kLanguageCodes[language] << ", screen " << screen.x << "x" << screen.y);
      // Screen size and language are set before the world is made, and each pass builds a new
      // world, so no layout carries over from the previous language.
      fl::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      prefs_.SetInt("_Language", language);
      fl::World world;
      // Scene requests made by the menu end in this empty loader, so the test stays on the scene
      // loaded directly below.
      world.SetSceneLoader([](fl::World&, const fl::SceneRequest&) {});
      fl::LoadErrors errors;
      ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mainmenu"}, errors));
      world.Frame(kFrame);
      for (const char* root : {"Menus", "AdOverlay"}) {
        fl::SceneObject* screens = world.Find(root);
        ASSERT_NE(screens, nullptr);
        // Sets both ways: a barracks page that the scene has switched on is switched off here.
        for (fl::SceneObject* page : screens->children()) page->SetActive(!IsBarracksPage(*page));
      }
      // Gives the pages just switched on a frame to run before their layout is read.
      world.Frame(kFrame);
      fl::UiService& ui = world.Service<fl::UiService>();
      int shaped = 0;
      for (const fl::UiElement& e : ui.Layout().elements()) {
        const fl::UiLabel* label = e.object->Get<fl::UiLabel>();
        if (!label || label->text.empty() || !e.rect) continue;
        const std::optional<fl::LabelLayout> text = ui.ShapeLabel(*label);
        ASSERT_TRUE(text);
        ++shaped;
        const fl::Vec2 box = e.rect->rect().size;
        const fl::Vec2 ink = InkSize(*text);
        // Checked apart from the size, since a text with characters its font lacks could still fit
        // the box.
        EXPECT_EQ(text->missing_glyphs, 0) << e.object->Path();
        EXPECT_LE(ink.x, box.x + kEdge) << e.object->Path() << ": " << label->text;
        EXPECT_LE(ink.y, box.y + kEdge) << e.object->Path() << ": " << label->text;
      }
      // Guards against an empty pass: if the pages failed to switch on, the loop would check few
      // labels and find no fault.
      EXPECT_GT(shaped, 60);
    }
  }
}

// A thumb needs about 9 mm on a 6-inch phone: 110 pixels of the 1920 x 1080 reference.
TEST_F(MenuTextFitTest, EveryButtonIsBigEnoughForAThumb) {
  constexpr float kThumb = 110.0f;
  prefs_.SetInt("_LanguageSet", 1);
  fl::Screen::SetSize(1920, 1080);
  fl::World world;
  world.SetSceneLoader([](fl::World&, const fl::SceneRequest&) {});
  fl::LoadErrors errors;
  ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mainmenu"}, errors));
  world.Frame(kFrame);
  for (const char* root : {"Menus", "AdOverlay"}) {
    for (fl::SceneObject* page : world.Find(root)->children()) {
      page->SetActive(!IsBarracksPage(*page));
    }
  }
  world.Frame(kFrame);
  int buttons = 0;
  for (const fl::UiElement& e : world.Service<fl::UiService>().Layout().elements()) {
    // Either component makes an object a button, and one carrying both is still counted once.
    if (!e.rect || (!e.object->Get<fl::UiButton>() && !e.object->Get<LevelButtonScript>())) {
      continue;
    }
    ++buttons;
    EXPECT_GE(e.rect->rect().size.y, kThumb) << e.object->Path();
    EXPECT_GE(e.rect->rect().size.x, kThumb) << e.object->Path();
  }
  EXPECT_GT(buttons, 40);
}

}  // namespace
