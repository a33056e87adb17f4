// The main menu's texts from the game's own data: with every screen switched on, every label
// of every screen (the barracks pages apart) fits its box, in every language, on the screen shapes
// players have.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../game/game_data_test.h"
#include "../platform/ui/text_fit.h"
#include "menus/LevelButtonScript.h"
#include "platform/core/screen.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_service.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEdge = 2.0f;  // pixels of ink allowed past a box: antialiasing, not text

// The barracks pages are laid out and checked with the barracks.
bool IsBarracksPage(const fl::SceneObject& page) {
  return page.name() == "Barracks" || page.name() == "SurvivalBarracks" ||
         page.name() == "UnitInfoMenu";
}

class MenuTextFitTest : public game_testing::GameDataTest {
 protected:
  ~MenuTextFitTest() override { fl::Screen::SetSize(1920, 1080); }
};

TEST_F(MenuTextFitTest, EveryLabelFitsItsBoxInEveryLanguageAndScreenShape) {
  const fl::Vec2 kScreens[] = {{1920, 1080}, {2340, 1080}, {1024, 768}};  // 16:9, 19.5:9, 4:3
  prefs_.SetInt("_LanguageSet", 1);
  for (const fl::Vec2 screen : kScreens) {
    for (int language = 0; language < fl::kLanguageCount; ++language) {
      SCOPED_TRACE(testing::Message()
                   << fl::kLanguageCodes[language] << ", screen " << screen.x << "x" << screen.y);
      fl::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      prefs_.SetInt("_Language", language);
      fl::World world;
      world.SetSceneLoader([](fl::World&, const fl::SceneRequest&) {});
      fl::LoadErrors errors;
      ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mainmenu"}, errors));
      world.Frame(kFrame);
      for (const char* root : {"Menus", "AdOverlay"}) {
        fl::SceneObject* screens = world.Find(root);
        ASSERT_NE(screens, nullptr);
        for (fl::SceneObject* page : screens->children()) page->SetActive(!IsBarracksPage(*page));
      }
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
        fl::ui_testing::ExpectTextFits(*text, box, kEdge, e.object->Path() + ": " + label->text);
      }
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
