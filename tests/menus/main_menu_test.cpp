/*
 * Runs the game's real main-menu scene under simulated mouse and key input and checks the screens,
 * labels, stored settings and scene requests that result. A test first fills the store and sets
 * the static flags, then enters the menu, because the landing screen and the applied settings come
 * from what is found on entry. Input is left in the fixture's fields and handed over by an event
 * pump during the next frame, so nothing reaches the menu until a frame runs. Scene requests
 * collect in a list that the launch tests read instead of playing the mission.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../battle/battle_core_world.h"
#include "ads/ad_config.h"
#include "game/register_game.h"
#include "menus/LevelButtonScript.h"
#include "menus/MenuHighscoreText.h"
#include "platform/ads/ad_report_pump.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/components/audio_mixer.h"
#include "platform/core/screen.h"
#include "platform/input/input_service.h"
#include "platform/scene_render/post_processing.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_service.h"
#include "platform/url/open_url.h"
#include "state/SavedValues.h"
#include "state/levelcontrol.h"

namespace battle_core {
namespace {

// The real main-menu scene, tapped with the mouse at its buttons' centres.
class MainMenuTest : public BattleCoreTest {
 protected:
  // This static function hides the base fixture's one of the same name, so the base setup has to
  // be called by hand before the game's own types are registered for the scene data.
  static void SetUpTestSuite() {
    BattleCoreTest::SetUpTestSuite();
    RegisterGameTypes();
  }

  MainMenuTest() {
    SavedValues::_LanguageSet = 0;
    // A launch sets canleave to false and the value outlives the test, so without this the next
    // test could not leave its mission list.
    initscript::canleave = true;
    // The native resolution from which the graphics levels derive their sizes; the widths and
    // heights expected below hold only for 1920 x 1080.
    initscript::ScreenResX = 1920;
    initscript::ScreenResY = 1080;
    // Each queued event is delivered once and then cleared. A tap goes down and up in the same
    // frame unless holding_ is set, in which case the lift waits for lift_.
    world_.Service<fl::InputService>().SetEventPump([this](fl::InputState& state) {
      if (tap_) {
        state.OnMouseDown(*tap_, false);
        if (!holding_) state.OnMouseUp(*tap_);
        tap_.reset();
      }
      if (lift_) state.OnMouseUp(*lift_);
      lift_.reset();
      // A key takes two frames. In the first, key_ goes down and is copied to released_; in the
      // second, released_ goes up and is overwritten by the now empty key_, so a third frame sends
      // nothing.
      if (!key_.empty()) state.OnKeyDown(key_);
      if (!released_.empty()) state.OnKeyUp(released_);
      released_ = key_;
      key_.clear();
    });
  }
  ~MainMenuTest() override {
    // These settings are global. The launchers installed by tests capture a local vector by
    // reference and must not stay installed after the test that owns it.
    current_ad_config.reset();
    fl::UrlOpener::SetDesktop(false);
    fl::UrlOpener::SetLauncher(nullptr);
  }

  // What a player who has picked a language before finds stored, with these overrides.
  void Store(const std::vector<std::pair<std::string, int>>& values, bool language_set = true) {
    // Written before the overrides, so a row in values that names the same key wins.
    store_.SetInt("_LanguageSet", language_set ? 1 : 0);
    for (const auto& [key, value] : values) store_.SetInt(key, value);
  }
  void Enter() {
    UseGameData();
    // A failed assertion here leaves only this function, not the test that called it. The short
    // run afterwards gives the menu time to settle on its landing screen.
    ASSERT_TRUE(LoadScene("mainmenu"));
    Run(0.2f);
  }
  // Dereferences the lookup directly, so the menu scene must already be loaded: call it, or
  // Screen(), only after Enter().
  levelcontrol& menu() { return *world_.FindBehaviour<levelcontrol>(); }
  std::string Screen() { return menu().ActiveScreenName(); }

  // Presses on the element, holds for `seconds`, lifts.
  void Hold(const std::string& target, float seconds) {
    // holding_ is needed just for the frame that Tap runs, where it keeps the pump from lifting at
    // once. The button then stays down through Run, and the last frame delivers the lift.
    holding_ = true;
    Tap(target);
    holding_ = false;
    Run(seconds);
    std::string why;
    // Located afresh, so the lift follows the element if it moved while the button was held.
    lift_ = world_.Service<fl::UiService>().Locate(target, why);
    world_.Frame(kFrame);
  }
  // A frame with the key going down, then one with it coming up.
  void Press(const std::string& key) {
    key_ = key;
    world_.Frame(kFrame);
    world_.Frame(kFrame);
  }
  // One frame with a click on the element's centre.
  void Tap(const std::string& target) {
    std::string why;
    // Locate gives a position, not a promise that the element receives the click: something drawn
    // above can take it, which the advertisement test relies on. Targets may leave out the Menus
    // root, whereas Shown and Label are given the full path.
    tap_ = world_.Service<fl::UiService>().Locate(target, why);
    ASSERT_TRUE(tap_) << target << ": " << why;
    world_.Frame(kFrame);
  }
  bool Shown(const std::string& path) {
    const fl::SceneObject* o = world_.Find(path);
    // False means either switched off, by itself or through a parent, or not found, so a path
    // expected to be hidden must be spelt exactly as in the scene.
    return o && o->active_in_hierarchy();
  }
  std::string Label(const std::string& path) {
    const fl::SceneObject* o = world_.Find(path);
    return o && o->Get<fl::UiLabel>() ? o->Get<fl::UiLabel>()->text : "(none)";
  }

 private:
  std::optional<fl::Vec2> tap_;
  std::optional<fl::Vec2> lift_;
  bool holding_ = false;
  std::string key_;
  std::string released_;
};

// One row of stored progress and flags, with the screen they should lead to. The rating screen
// needs the wanted flag and six missions unlocked on a single side: 5 and 5 is not enough though
// it adds up to ten, 1 and 6 is.
struct Landing {
  const char* name;
  bool language_set;
  bool from_mission;
  bool from_survival;
  bool rating_wanted;
  int us_unlocked;
  int ger_unlocked;
  const char* screen;
};

// Joins the menu fixture to the parameter interface, so the test body has both Enter and GetParam.
class LandingTest : public MainMenuTest, public testing::WithParamInterface<Landing> {};

TEST_P(LandingTest, TheMenuOpensOnTheRightScreen) {
  const Landing& c = GetParam();
  Store({{"USlevelunlockedKey", c.us_unlocked}, {"GERlevelunlockedKey", c.ger_unlocked}},
        c.language_set);
  initscript::menufrommission = c.from_mission;
  initscript::MenuFromSurvival = c.from_survival;
  initscript::rategamepls = c.rating_wanted;
  Enter();
  EXPECT_EQ(Screen(), c.screen);
  // The flag is used up on entry; left set, it would mark the next visit to the menu as a return
  // from a mission too.
  EXPECT_FALSE(initscript::menufrommission);
  // Switched on beside the landing screen would leave two pages on top of each other.
  int shown = 0;
  for (const char* s :
       {"Menus/MainMenu", "Menus/MissionMenu", "Menus/RateGameMenu", "Menus/SurvivalModeMenu",
        "Menus/SelectLanguageMenu", "Menus/ConsentMenu"}) {
    shown += Shown(s) ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  // The language screen is offered once: the store knows it before any pick.
  EXPECT_EQ(StoredInt("_LanguageSet"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, LandingTest,
    testing::Values(Landing{"FirstRun", false, false, false, false, 1, 1, "SelectLanguageMenu"},
                    Landing{"Returning", true, false, false, false, 1, 1, "MainMenu"},
                    Landing{"AfterAMission", true, true, false, false, 3, 1, "MissionMenu"},
                    Landing{"AfterSurvival", true, false, true, false, 1, 1, "SurvivalModeMenu"},
                    Landing{"WonWithFiveEachSide", true, true, false, true, 5, 5, "MissionMenu"},
                    Landing{"WonWithSixOnOneSide", true, true, false, true, 1, 6, "RateGameMenu"},
                    Landing{"SixButNotJustWon", true, true, false, false, 6, 1, "MissionMenu"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MainMenuTest, FirstRunGoesFromLanguageThroughConsentToTheMainMenu) {
  Enter();
  EXPECT_FALSE(Shown("Menus/SelectLanguageMenu/Panel/Back"));  // a language must be picked
  // The button's number is the language index that gets stored. The Japanese consent text below
  // shows that the new language applies at once, with no reload of the scene.
  Tap("SelectLanguageMenu/Panel/Language6");
  EXPECT_EQ(Screen(), "ConsentMenu");
  EXPECT_EQ(StoredInt("_Language"), 6);
  EXPECT_EQ(Label("Menus/ConsentMenu/Panel/Accept/Text"), "同意する");
  Tap("ConsentMenu/Panel/Accept");
  EXPECT_EQ(Screen(), "MainMenu");
  EXPECT_EQ(StoredInt("ConsentGranted"), 1);
}

// What each answer leaves under GameratedKey and whether it opens the store page: Now and Never
// both store 1, but only Now opens the page.
struct RatingAnswer {
  const char* button;
  int stored;
  bool opens_store;
};

class RatingTest : public MainMenuTest, public testing::WithParamInterface<RatingAnswer> {};

TEST_P(RatingTest, EveryAnswerLeadsToTheMissionList) {
  Store({{"USlevelunlockedKey", 6}});
  initscript::menufrommission = true;
  initscript::rategamepls = true;
  std::vector<std::string> opened;
  // Desktop mode makes the opener start a program with the address. The replacement launcher
  // records both and reports success, so no browser starts during the test.
  fl::UrlOpener::SetDesktop(true);
  fl::UrlOpener::SetLauncher([&](const std::string& program, const std::string& address) {
    opened.push_back(program + " " + address);
    return true;
  });
  Enter();
  ASSERT_EQ(Screen(), "RateGameMenu");
  Tap(std::string("RateGameMenu/Panel/") + GetParam().button);
  EXPECT_EQ(Screen(), "MissionMenu");
  EXPECT_EQ(store_.GetInt("GameratedKey", 0), GetParam().stored);
  EXPECT_EQ(opened.size(), GetParam().opens_store ? 1u : 0u);
  if (!opened.empty()) {
    EXPECT_EQ(opened[0], "xdg-open https://frontline44.example.com/store");
  }
}

INSTANTIATE_TEST_SUITE_P(MainMenu, RatingTest,
                         testing::Values(RatingAnswer{"Now", 1, true},
                                         RatingAnswer{"Never", 1, false},
                                         RatingAnswer{"Later", 0, false}),
                         [](const auto& p) { return std::string(p.param.button); });

TEST_F(MainMenuTest, MissionLocksFollowTheChosenSide) {
  Store({{"USlevelunlockedKey", 3}, {"GERlevelunlockedKey", 1}});
  Enter();
  Tap("MainMenu/Campaign");
  Tap("FractionMenu/US");
  // With 3 unlocked, missions 1 to 3 are open and 4 and 24 are locked.
  for (int n : {1, 2, 3, 4, 24}) {
    EXPECT_EQ(Shown("Menus/MissionMenu/Grid/Mission" + std::to_string(n) + "/Lock"), n > 3) << n;
  }
  Tap("MissionMenu/Back");
  ASSERT_EQ(Screen(), "FractionMenu");
  // The same grid now follows the other side's progress of 1, so mission 2, open a moment ago, has
  // its lock back.
  Tap("FractionMenu/Wehrmacht");
  EXPECT_EQ(initscript::fraction, 1);
  EXPECT_FALSE(Shown("Menus/MissionMenu/Grid/Mission1/Lock"));
  EXPECT_TRUE(Shown("Menus/MissionMenu/Grid/Mission2/Lock"));
}

TEST_F(MainMenuTest, OneTapLaunchesOneMissionTwoSecondsLater) {
  Store({{"USlevelunlockedKey", 3}});
  Enter();
  Tap("MainMenu/Campaign");
  Tap("FractionMenu/US");
  Tap("MissionMenu/Grid/Mission4");  // locked: only clicks
  EXPECT_TRUE(initscript::canleave);
  Tap("MissionMenu/Grid/Mission3");
  EXPECT_FALSE(initscript::canleave);
  EXPECT_EQ(initscript::playinglevel, 3);
  // Mission 2 is unlocked, so it is the pending launch that refuses it and not a lock.
  Tap("MissionMenu/Grid/Mission2");  // a second launch is refused
  EXPECT_EQ(initscript::playinglevel, 3);
  Tap("MissionMenu/Back");  // the list cannot be left while a launch is pending
  Tap("MissionMenu/Barracks");
  EXPECT_EQ(Screen(), "MissionMenu");
  // The taps since the launch have used a few frames as well, so this stops just short of two
  // seconds and the next run passes them.
  Run(1.8f);
  EXPECT_TRUE(loads_.empty());
  Run(0.3f);
  ASSERT_FALSE(loads_.empty());
  // Missions are requested by scene index, one above the mission number: mission 3 is scene 4. The
  // loop allows several requests as long as they agree.
  EXPECT_EQ(std::get<int>(loads_.front().scene), 4);
  for (const fl::SceneRequest& r : loads_) EXPECT_EQ(std::get<int>(r.scene), 4);
}

TEST_F(MainMenuTest, SurvivalOffersItsHintsOnceThenLaunches) {
  Store({});
  Enter();
  Tap("MainMenu/Survival");
  ASSERT_EQ(Screen(), "SurvivalModeMenu");
  Tap("SurvivalModeMenu/Panel/Start");
  EXPECT_EQ(Screen(), "HintMenu");
  EXPECT_EQ(StoredInt("_SurvivalHintShown"), 1);
  for (int turn = 0; turn < 2; ++turn) {  // three pages, two turns
    Run(1.1f);
    Tap("HintMenu/Panel/Okay");
  }
  // After the second turn the last page is showing, and the launch follows without another tap.
  Run(2.1f);
  ASSERT_FALSE(loads_.empty());
  EXPECT_EQ(std::get<std::string>(loads_.back().scene), "scenaSURVIVAL");

  // Emptied so that the last entry can only come from the second visit, where the stored hint flag
  // sends Start straight to the launch.
  loads_.clear();
  initscript::MenuFromSurvival = true;
  Enter();
  ASSERT_EQ(Screen(), "SurvivalModeMenu");
  Tap("SurvivalModeMenu/Panel/Start");
  Run(2.1f);
  ASSERT_FALSE(loads_.empty());
  EXPECT_EQ(std::get<std::string>(loads_.back().scene), "scenaSURVIVAL");
}

TEST_F(MainMenuTest, EscapeAsksBeforeQuittingOnlyFromTheMainMenu) {
  Store({});
  Enter();
  Tap("MainMenu/Settings");
  Press("Escape");
  EXPECT_EQ(Screen(), "OptionsMenu");
  Tap("OptionsMenu/Back");
  Press("Escape");
  EXPECT_EQ(Screen(), "AreyousureMenu");
  Tap("AreyousureMenu/Panel/No");
  EXPECT_EQ(Screen(), "MainMenu");
  // No quit has been asked for yet: Escape and No must leave the reason empty, and only Yes fills
  // it.
  EXPECT_FALSE(world_.quit_reason());
  Tap("MainMenu/Quit");
  Tap("AreyousureMenu/Panel/Yes");
  EXPECT_EQ(world_.quit_reason(), std::optional<std::string>("quit"));
}

TEST_F(MainMenuTest, SettingsAreAppliedAndStored) {
  Store({{"VolumeKey", 1}, {"GraphicsKey", 2}, {"BloodOn", 1}});
  Enter();
  Tap("MainMenu/Settings");
  const std::string sound = "OptionsMenu/Panel/Sound/Button";
  // The values show the first time the screen opens, before any tap.
  EXPECT_EQ(Label("Menus/" + sound + "/Value"), "On");
  EXPECT_EQ(Label("Menus/OptionsMenu/Panel/Graphics/Button/Value"), "High");
  Tap(sound);
  // The mixer's scale differs from the stored one: off is -80 in the mixer and 0 in the store, on
  // is 0 in the mixer and 1 in the store.
  EXPECT_FLOAT_EQ(fl::AudioMixer::Volume(), -80.0f);
  EXPECT_EQ(Label("Menus/" + sound + "/Value"), "Off");
  EXPECT_EQ(StoredInt("VolumeKey"), 0);
  Tap(sound);
  EXPECT_FLOAT_EQ(fl::AudioMixer::Volume(), 0.0f);
  EXPECT_EQ(StoredInt("VolumeKey"), 1);

  // 2 -> 0 -> 1 -> 2, the resolution following from the native 1920 x 1080.
  const std::string graphics = "OptionsMenu/Panel/Graphics/Button";
  // The levels are 65, 80 and 100 percent of the native size: 1920 x 0.65 = 1248 and 1080 x 0.65 =
  // 702, then 1536 x 864, then the full 1920 x 1080.
  const int widths[] = {1248, 1536, 1920};
  const int heights[] = {702, 864, 1080};
  for (int level : {0, 1, 2}) {
    Tap(graphics);
    EXPECT_EQ(StoredInt("GraphicsKey"), level);
    EXPECT_EQ(fl::Screen::resolution_width(), widths[level]);
    EXPECT_EQ(fl::Screen::resolution_height(), heights[level]);
  }

  Tap("OptionsMenu/Panel/Blood/Button");
  EXPECT_EQ(initscript::bloodOn, 0);
  EXPECT_EQ(StoredInt("BloodOn"), 0);
  EXPECT_EQ(Label("Menus/OptionsMenu/Panel/Blood/Button/Value"), "Off");
}

// A player who picked the wrong language on the first run changes it from the settings.
TEST_F(MainMenuTest, TheSettingsOpenTheLanguageChoiceAgain) {
  Store({{"_Language", 0}});
  Enter();
  Tap("MainMenu/Settings");
  Tap("OptionsMenu/Panel/Language");
  EXPECT_EQ(Screen(), "SettingsLanguageMenu");
  Tap("SettingsLanguageMenu/Panel/Back");  // changed their mind
  EXPECT_EQ(Screen(), "OptionsMenu");
  Tap("OptionsMenu/Panel/Language");
  Tap("SettingsLanguageMenu/Panel/Language11");
  // Here the pick returns to the settings; on a first run the same choice goes on to the consent
  // screen.
  EXPECT_TRUE(Shown("Menus/OptionsMenu"));
  EXPECT_FALSE(Shown("Menus/SettingsLanguageMenu"));
  EXPECT_FALSE(Shown("Menus/ConsentMenu"));
  EXPECT_EQ(StoredInt("_Language"), 11);
  EXPECT_EQ(Label("Menus/OptionsMenu/Panel/Language/Text"), "اللغة");
  EXPECT_EQ(Label("Menus/OptionsMenu/Panel/Sound/Button/Value"), "تشغيل");
}

// No button is tapped: entering the menu must be enough to apply the stored level, which at 0
// gives 65 percent of 1920.
TEST_F(MainMenuTest, TheGraphicsLevelReachesTheEngineOnEntry) {
  Store({{"GraphicsKey", 0}});
  Enter();
  EXPECT_EQ(fl::Screen::quality_level(), 0);
  EXPECT_EQ(fl::Screen::resolution_width(), 1248);
}

TEST_F(MainMenuTest, AQuickTapOnThePolicyLinkOpensItAndAHeldOneDoesNot) {
  Store({});
  std::vector<std::string> opened;
  fl::UrlOpener::SetDesktop(true);
  fl::UrlOpener::SetLauncher([&](const std::string&, const std::string& address) {
    opened.push_back(address);
    return true;
  });
  Enter();
  Tap("MainMenu/Settings");
  // The long press comes first, while the list is still empty. The exact comparison at the end
  // then proves that the quick tap opened the page once and the held one added nothing.
  Hold("OptionsMenu/Panel/Policy", 0.6f);
  EXPECT_TRUE(opened.empty());
  Tap("OptionsMenu/Panel/Policy");
  EXPECT_EQ(opened, std::vector<std::string>{"https://frontline44.example.com/privacy"});
}

TEST_F(MainMenuTest, ProgressAndMoneyLabels) {
  Store({{"USlevelunlockedKey", 5}, {"GERlevelunlockedKey", 1}, {"MoneyKey", 1234}});
  Enter();
  // Five unlocked on the US side means four won, and one unlocked on the Wehrmacht side means
  // none, so 4 + 0 = 4.
  EXPECT_EQ(Label("Menus/MainMenu/Campaign/Progress"), "4 / 48");
  EXPECT_EQ(Label("Menus/MainMenu/Money/Text"), "1234");
  initscript::plmoney = 1284;
  // The flag asks the menu to write the money label again; the menu clears it once that is done.
  levelcontrol::updateprachy = true;
  Run(0.05f);
  EXPECT_EQ(Label("Menus/MainMenu/Money/Text"), "1284");
  EXPECT_FALSE(levelcontrol::updateprachy);
}

TEST_F(MainMenuTest, TheAdvertisementCardCoversTheMenuUntilClosed) {
  Store({});
  // With every delay at zero the advertisement is ready without waiting, so the countdown checked
  // below starts close to the tap on Reward.
  fl::OfflineAdService offline(
      {.initialize_seconds = 0.0f, .load_seconds = 0.0f, .show_start_seconds = 0.0f});
  fl::SetAds(&offline);
  current_ad_config = AdConfig{.game_id = "1234567"};
  world_.Service<fl::AdReportPump>();
  Enter();
  Run(0.5f);
  EXPECT_FALSE(Shown("AdOverlay/Card"));
  Tap("MainMenu/Reward");
  Run(0.1f);
  ASSERT_TRUE(offline.showing());
  ASSERT_TRUE(Shown("AdOverlay/Card"));
  // The figures fit a five-second count rounded up: about 0.1 seconds in, 4.9 remain and show as
  // 5; a second later 3.9 remain and show as 4.
  EXPECT_EQ(Label("AdOverlay/Card/Panel/Countdown/Text"), "5");
  Run(1.0f);
  EXPECT_EQ(Label("AdOverlay/Card/Panel/Countdown/Text"), "4");
  Tap("MainMenu/Campaign");  // under the card: the card takes the tap
  EXPECT_EQ(Screen(), "MainMenu");
  // The card closes on request even though its countdown has not finished.
  Tap("AdOverlay/Card/Close");
  EXPECT_FALSE(offline.showing());
  EXPECT_FALSE(Shown("AdOverlay/Card"));
  Tap("MainMenu/Campaign");
  EXPECT_EQ(Screen(), "FractionMenu");
}

TEST_F(MainMenuTest, TheSurvivalScreenShowsTheNameAndTheHighScore) {
  Store({{"_SurvivalHighscore", 230}});
  initscript::MenuFromSurvival = true;
  Enter();
  EXPECT_EQ(Label("Menus/SurvivalModeMenu/Panel/PlayerName"), "Player");
  EXPECT_EQ(Label("Menus/SurvivalModeMenu/Panel/Highscore"), "High score 230");
  // Without a word of its own the label falls back to its built-in English.
  fl::SceneObject* o = world_.CreateUnfinished("score", nullptr);
  // Both behaviours are on the object before FinishConstruction runs their start-up, so the score
  // text finds its label there.
  auto* label = o->Add<fl::UiLabel>();
  o->Add<MenuHighscoreText>();
  world_.FinishConstruction(*o);
  EXPECT_EQ(label->text, "Highscore:  230");
}

// Each row: the taps that open the screen, then the element that comes first in reading
// order and the one after it. English reads them left to right, Arabic right to left.
TEST_F(MainMenuTest, ARightToLeftLanguageMirrorsItsRows) {
  struct Row {
    std::vector<const char*> open;
    const char* first;
    const char* second;
  };
  const std::vector<const char*> settings = {"MainMenu/Settings"};
  const std::vector<const char*> missions = {"MainMenu/Campaign", "FractionMenu/US"};
  const Row rows[] = {
      {{"MainMenu/Quit"}, "AreyousureMenu/Panel/Yes", "AreyousureMenu/Panel/No"},
      {settings, "OptionsMenu/Panel/Sound/Caption", "OptionsMenu/Panel/Sound/Button"},
      {settings, "OptionsMenu/Panel/Blood/Caption", "OptionsMenu/Panel/Blood/Button"},
      {settings, "OptionsMenu/Back", "OptionsMenu/Panel"},
      {settings, "OptionsMenu/Panel/Language", "OptionsMenu/Panel/Policy"},
      {{"MainMenu/Campaign"}, "FractionMenu/US", "FractionMenu/Wehrmacht"},
      {missions, "MissionMenu/Grid/Mission1", "MissionMenu/Grid/Mission2"},
      {missions, "MissionMenu/Back", "MissionMenu/Barracks"},
      {{}, "MainMenu/Settings", "MainMenu/Quit"},
      {{}, "MainMenu/Money", "MainMenu/Reward"},
  };
  for (const int language : {0, 11}) {  // English, Arabic
    for (const Row& row : rows) {
      Store({{"_Language", language}});
      // The scene is loaded again for each row, so the new language applies and the page opened by
      // the previous row is gone.
      Enter();
      for (const char* tap : row.open) Tap(tap);
      std::string why;
      const auto first = world_.Service<fl::UiService>().Locate(row.first, why);
      const auto second = world_.Service<fl::UiService>().Locate(row.second, why);
      ASSERT_TRUE(first && second) << why;
      // One comparison serves both directions: the first element's centre must lie further left in
      // English, and must not in Arabic.
      EXPECT_EQ(first->x < second->x, language == 0) << language << " " << row.first;
    }
  }
}

TEST_F(MainMenuTest, ABattleCameraKeepsItsPostProcessingOnlyAtTheHighLevel) {
  UseGameData();
  for (int level : {0, 1, 2}) {
    store_.SetInt("GraphicsKey", level);
    // The battle is loaded without passing through the menu, so the test sets both the stored
    // level and the running one itself.
    initscript::startgraphics = level;
    ASSERT_TRUE(LoadScene("mission1"));
    Run(0.1f);
    const fl::SceneObject* camera = world_.FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    // At levels 0 and 1 the component must be missing from the camera altogether, not merely
    // switched off.
    EXPECT_EQ(camera->Get<fl::PostProcessing>() != nullptr, level == 2) << level;
  }
}

}  // namespace
}  // namespace battle_core
