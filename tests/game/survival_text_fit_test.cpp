// The survival scene's interface from the game's own data, shaped headless in every interface
// language on the screen shapes players have: the wave label of a long run, the cleared-wave
// banner, the pause screen and the defeat screen with the largest figures it can show.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "../game/game_data_test.h"
#include "../platform/ui/text_fit.h"
#include "battle/GameController.h"
#include "platform/core/screen.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_service.h"
#include "state/SavedValues.h"
#include "state/initscript.h"
#include "survival/SurvivalController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEdge = 1.0f;  // a glyph's antialiased edge may pass the box by one pixel
const fl::Vec2 kScreens[] = {{1920, 1080}, {2340, 1080}, {1024, 768}};  // 16:9, 19.5:9, 4:3

// Checks every shown label whose object's path starts with `under`; returns how many.
int ExpectLabelsFit(fl::World& world, const std::string& under) {
  fl::UiService& ui = world.Service<fl::UiService>();
  int shown = 0;
  for (const fl::UiElement& e : ui.Layout().elements()) {
    const fl::UiLabel* label = e.object->Get<fl::UiLabel>();
    if (!label || !label->enabled() || label->text.empty() || !e.rect) continue;
    if (e.object->Path().rfind(under, 0) != 0) continue;
    const std::optional<fl::LabelLayout> text = ui.ShapeLabel(*label);
    EXPECT_TRUE(text) << e.object->Path();
    if (!text) continue;
    ++shown;
    const fl::Vec2 box = e.rect->rect().size;
    fl::ui_testing::ExpectTextFits(*text, box, kEdge, e.object->Path() + ": " + label->text);
  }
  return shown;
}

fl::SceneObject* FindRoot(fl::World& world, const char* name) {
  for (fl::SceneObject* root : world.roots()) {
    if (root->name() == name) return root;
  }
  return nullptr;
}

class SurvivalTextFit : public game_testing::GameDataTest {
 protected:
  ~SurvivalTextFit() override {
    initscript::_SurvivalHighscore = 0;
    fl::Screen::SetSize(1920, 1080);
  }
};

TEST_F(SurvivalTextFit, EveryLabelHasItsGlyphsAndFitsItsBox) {
  // Shown later in a run; both high-score captions, though a defeat shows one of them.
  const char* kLater[] = {"PauseUI", "DefeatBanner", "DefeatBanner/NewHighscoreWord"};
  for (const fl::Vec2 screen : kScreens) {
    for (int language = 0; language < fl::kLanguageCount; ++language) {
      SCOPED_TRACE(testing::Message()
                   << fl::kLanguageCodes[language] << ", screen " << screen.x << "x" << screen.y);
      fl::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      SavedValues::_Language = language;
      initscript::fraction = 0;
      initscript::_EquippedSurvivalUnits = {0, 1, 4, 5, 6};
      fl::World world;
      world.SetSceneLoader([](fl::World&, const fl::SceneRequest&) {});
      fl::LoadErrors errors;
      ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"scenaSURVIVAL"}, errors));
      world.Frame(kFrame);
      // A run far beyond any played so far, ending with the largest figures there are.
      SurvivalController* waves = GameController::_I->_SurvivalController.get();
      ASSERT_NE(waves, nullptr);
      waves->_ActualWave = 999;
      waves->IncreaseWave();
      waves->_Score = INT_MAX;
      initscript::_SurvivalHighscore = INT_MAX - 1;
      fl::SceneObject* screens = FindRoot(world, "BattleScreens");
      ASSERT_NE(screens, nullptr);
      for (const char* path : kLater) {
        fl::SceneObject* later = screens->FindChild(path);
        ASSERT_NE(later, nullptr) << path;
        later->SetActive(true);
      }
      world.Frame(kFrame);

      const int shown = ExpectLabelsFit(world, "");
      // Money, wave, five prices, the banner, the pause screen's three, the defeat's eight.
      EXPECT_GE(shown, 19);
    }
  }
}

// The hint screen before the first run, each of its pages in turn.
TEST_F(SurvivalTextFit, EveryHintPageFitsItsBox) {
  prefs_.SetInt("_LanguageSet", 1);
  for (const fl::Vec2 screen : kScreens) {
    for (int language = 0; language < fl::kLanguageCount; ++language) {
      SCOPED_TRACE(testing::Message()
                   << fl::kLanguageCodes[language] << ", screen " << screen.x << "x" << screen.y);
      fl::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      prefs_.SetInt("_Language", language);  // the menu reads the language from the store
      fl::World world;
      world.SetSceneLoader([](fl::World&, const fl::SceneRequest&) {});
      fl::LoadErrors errors;
      ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mainmenu"}, errors));
      world.Frame(kFrame);
      fl::SceneObject* menus = FindRoot(world, "Menus");
      ASSERT_NE(menus, nullptr);
      fl::SceneObject* hints = menus->FindChild("HintMenu");
      ASSERT_NE(hints, nullptr);
      hints->SetActive(true);
      for (const char* page : {"Panel/Page1", "Panel/Page2", "Panel/Page3"}) {
        SCOPED_TRACE(page);
        for (const char* other : {"Panel/Page1", "Panel/Page2", "Panel/Page3"}) {
          hints->FindChild(other)->SetActive(other == page);
        }
        world.Frame(kFrame);
        // The heading, the page and the button's word.
        EXPECT_EQ(ExpectLabelsFit(world, hints->Path()), 3);
      }
    }
  }
}

}  // namespace
