/*
 * Drives the language screen by calling the operations of its buttons by name, then checks what a
 * pick leaves behind: the saved value, the preference store, the toolkit's language, the visible
 * canvas and the time scale. The fixture leaves the menu object unfinished, so a test can still
 * set saved values or hang buttons under it; Open then completes it and runs one frame. Language
 * and time scale are process-wide, so the destructor puts them back for the next test.
 */
#include "localization/LocalizationMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/state_test_support.h"
#include "localization/LocalizationText.h"
#include "localization/register_localization.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_text.h"
#include "state/SaveGame.h"
#include "state/SavedValues.h"
#include "state/run_overrides.h"

namespace {

// The language screen over an inactive main menu with one translated label.
class LocalizationMenuTest : public state_testing::StoreTest {
 protected:
  LocalizationMenuTest() {
    RegisterLocalizationTypes(fl::TypeTable::Get());
    fl::UiText::SetLanguage(0);
    screen_ = world_.CreateObject("SelectLanguageMenu");
    main_menu_ = world_.CreateObject("mainmenu");
    fl::SceneObject* title = world_.CreateObject("Title", main_menu_);
    title->Add<fl::UiLabel>();
    auto* holder = title->Add<LocalizationText>();
    holder->_EnglishText = "Campaign";
    holder->_ArabianText = "الحملة";
    main_menu_->SetActive(false);
    // Created unfinished so that both canvases, and later the cutscene flag, are set before the
    // menu's creation moments run.
    menu_ = world_.CreateUnfinished("Menu", nullptr)->Add<LocalizationMenu>();
    menu_->_LocalizationMenuCanvas = screen_;
    menu_->_MainMenuCanvas = main_menu_;
  }
  ~LocalizationMenuTest() override {
    fl::Time::SetScale(1.0f);
    fl::UiText::SetLanguage(0);
  }
  void Open(bool in_cutscene) {
    menu_->_IsInCutscene = in_cutscene;
    world_.FinishConstruction(menu_->object());
    world_.Frame(0.1f);
  }
  // What a language button does: call the operation it is bound to.
  void Press(const std::string& operation) {
    // A failed ASSERT here leaves only Press; the calling test carries on with its own checks.
    ASSERT_TRUE(menu_->type()->Call(*menu_, operation)) << operation;
  }
  std::string Title() const { return main_menu_->FindChild("Title")->Get<fl::UiLabel>()->text; }

  fl::World world_;
  fl::SceneObject* screen_ = nullptr;
  fl::SceneObject* main_menu_ = nullptr;
  LocalizationMenu* menu_ = nullptr;
};

TEST_F(LocalizationMenuTest, APickSavesAndOpensTheMainMenuInTheNewLanguage) {
  SavedValues::_LanguageSet = 1;  // the main menu marked the screen as offered
  Open(false);
  Press("SetLocalizationLanguage11");
  EXPECT_EQ(SavedValues::_Language, 11);
  EXPECT_EQ(fl::UiText::language(), 11);
  EXPECT_FALSE(screen_->active_self());
  EXPECT_TRUE(main_menu_->active_self());
  EXPECT_EQ(Title(), "الحملة");
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(store().GetInt("_Language", -1), 11);
  EXPECT_EQ(store().GetInt("_LanguageSet", -1), 1);

  // The next start of the program reads the pick back.
  SavedValues::_Language = 0;
  SavedValues::_LanguageSet = 0;
  // Both values were zeroed first, so 11 and 1 can only come from the store.
  SaveGame::Load();
  EXPECT_EQ(SavedValues::_Language, 11);
  EXPECT_EQ(SavedValues::_LanguageSet, 1);
}

TEST_F(LocalizationMenuTest, APickOutlastsALanguageForcedForTheRun) {
  RunOverrides::language = 3;
  Open(false);
  Press("SetLocalizationLanguage5");
  // Read before the reset, which keeps the override out of later tests and leaves the Load below
  // to depend on the stored 5.
  const bool still_forced = RunOverrides::language.has_value();
  RunOverrides::language.reset();
  EXPECT_FALSE(still_forced);
  EXPECT_EQ(store().GetInt("_Language", -1), 5);
  SaveGame::Load();
  EXPECT_EQ(SavedValues::_Language, 5);
}

TEST_F(LocalizationMenuTest, EveryLanguageButtonHasItsOwnOperation) {
  Open(false);
  // Counting down picks 0 while the language is 1, so the last round cannot pass on a value that
  // was 0 from the start.
  for (int i = 13; i >= 0; --i) {
    Press("SetLocalizationLanguage" + std::to_string(i));
    EXPECT_EQ(SavedValues::_Language, i);
    EXPECT_EQ(store().GetInt("_Language", -1), i);
  }
  EXPECT_EQ(SavedValues::_LanguageSet, 0);  // the pick leaves the offered mark alone
  // Called directly because Press would fail the test on an unknown name; the operations end at
  // 13.
  EXPECT_FALSE(menu_->type()->Call(*menu_, "SetLocalizationLanguage14"));
}

TEST_F(LocalizationMenuTest, AnIndexOutsideTheTableIsStoredAndTheToolkitKeepsItsLanguage) {
  Open(false);
  // Starting from 6 tells a kept language from a fall back to 0.
  Press("SetLocalizationLanguage6");
  menu_->SetLocalizationLanguage(20);
  EXPECT_EQ(SavedValues::_Language, 20);
  EXPECT_EQ(store().GetInt("_Language", -1), 20);
  EXPECT_EQ(fl::UiText::language(), 6);
}

TEST_F(LocalizationMenuTest, TheButtonOfTheShownLanguageStandsOutEachTimeTheScreenOpens) {
  fl::SceneObject* panel = world_.CreateObject("Panel", &menu_->object());
  for (int i = 0; i < fl::kLanguageCount; ++i) {
    world_.CreateObject("Language" + std::to_string(i), panel)->Add<fl::UiButton>();
  }
  const auto marked = [&] {
    std::vector<int> languages;
    for (int i = 0; i < fl::kLanguageCount; ++i) {
      const auto* button = panel->FindChild("Language" + std::to_string(i))->Get<fl::UiButton>();
      // Any tint other than opaque white counts as marked. Collecting every match exposes a stale
      // mark: {4, 9} would fail the second check.
      if (button->normalColor != fl::Vec4(1.0f)) languages.push_back(i);
    }
    return languages;
  };
  SavedValues::_Language = 4;  // what the labels show
  Open(false);
  EXPECT_EQ(marked(), std::vector<int>{4});

  Press("SetLocalizationLanguage9");
  // The menu sits on its own object, apart from screen_, so this one has to be switched off and on
  // to open it again.
  menu_->object().SetActive(false);  // opened again later, from the settings
  world_.Frame(0.1f);
  menu_->object().SetActive(true);
  world_.Frame(0.1f);
  EXPECT_EQ(marked(), std::vector<int>{9});
}

TEST_F(LocalizationMenuTest, OverACutsceneTimeStandsStillUntilAPick) {
  Open(true);
  EXPECT_EQ(fl::Time::Scale(), 0.0f);
  Press("SetLocalizationLanguage2");
  EXPECT_EQ(fl::Time::Scale(), 1.0f);
}

TEST_F(LocalizationMenuTest, OutsideACutsceneTimeRuns) {
  // Half speed is neither the paused 0 nor the resumed 1, so a write of either would show.
  fl::Time::SetScale(0.5f);
  Open(false);
  Press("SetLocalizationLanguage2");
  EXPECT_EQ(fl::Time::Scale(), 0.5f);
}

}  // namespace
