/*
 * Drives the mission controller through purchases, battle endings, pausing and scene changes, with
 * plain named objects in place of real units and sounds. MakeController builds the scene around a
 * controller whose start-up code has run by the time it returns. Tests that depend on start-up
 * therefore set side, troops or difficulty in the static initscript fields first, then call the
 * controller, run frames and count objects by name or read saved preferences. Timing checks run to
 * just before the expected moment and then just past it.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "ads/AdManager.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "battle_core_world.h"
#include "platform/ui/ui_label.h"

namespace battle_core {
namespace {

// Unit kinds spawn plain objects named after side and kind; the two click sounds likewise.
std::map<std::string, std::string> UnitTemplates() {
  std::map<std::string, std::string> t;
  for (int k = 1; k <= 8; ++k) {
    t["us" + std::to_string(k)] = R"({"name": "US)" + std::to_string(k) + R"("})";
    t["de" + std::to_string(k)] = R"({"name": "DE)" + std::to_string(k) + R"("})";
  }
  t["deploy"] = R"({"name": "DeploySound"})";
  t["click"] = R"({"name": "ClickSound"})";
  return t;
}

class BattleControllerTest : public BattleCoreTest {
 protected:
  void SetUp() override { UseTemplates(UnitTemplates()); }

  // A mission's controller object with its spawn point, interface roots and labels.
  gamecontrols* MakeController() {
    spawn_ = world_.CreateObject("allyspawn");
    spawn_->set_position({10.0f, 0.5f, 40.0f});
    spawn_->set_euler_angles({0.0f, 180.0f, 0.0f});
    fl::SceneObject* ad = world_.CreateObject("AdManager");
    ad->set_tag("adtag");
    ad->Add<AdManager>();
    ui_ = world_.CreateObject("BASICgameplayUI");
    pause_ = world_.CreateObject("PauseUI");
    pause_->SetActive(false);
    victory_ = world_.CreateObject("VictoryBanner");
    victory_->SetActive(false);
    defeat_ = world_.CreateObject("DefeatBanner");
    defeat_->SetActive(false);
    // The object stays unfinished until its fields are assigned, because the controller's start-up
    // code runs in FinishConstruction. It writes the price label and clamps the difficulty there,
    // and tests read both without running a frame.
    fl::SceneObject* o = world_.CreateUnfinished("GamemanagerMISSION", nullptr);
    auto* c = o->Add<gamecontrols>();
    for (int k = 1; k <= 8; ++k) {
      *Template(*c, "soldier", k) = {"us" + std::to_string(k)};
      *Template(*c, "gersoldier", k) = {"de" + std::to_string(k)};
    }
    c->ClickSound = {"deploy"};
    c->ClickSound2 = {"click"};
    c->basicGameplayUI = ui_;
    c->pauseUI = pause_;
    c->victorytext = victory_;
    c->defeattext = defeat_;
    label_ = world_.CreateObject("Price1", ui_)->Add<fl::UiLabel>();
    c->moneytext1 = label_;
    world_.FinishConstruction(*o);
    return c;
  }

  // Picks the controller's field for a side prefix and a kind. The kind must be 1 to 8, since kind
  // - 1 is the index, and a prefix other than "soldier" selects the gersoldier fields.
  static fl::TemplateRef* Template(gamecontrols& c, const std::string& prefix, int kind) {
    fl::TemplateRef* us[] = {&c.soldier1, &c.soldier2, &c.soldier3, &c.soldier4,
                             &c.soldier5, &c.soldier6, &c.soldier7, &c.soldier8};
    fl::TemplateRef* de[] = {&c.gersoldier1, &c.gersoldier2, &c.gersoldier3, &c.gersoldier4,
                             &c.gersoldier5, &c.gersoldier6, &c.gersoldier7, &c.gersoldier8};
    return (prefix == "soldier" ? us : de)[kind - 1];
  }

  int UnitsOnField() const {
    int n = 0;
    for (fl::SceneObject* r : world_.roots()) {
      // The match is on upper-case letters at position 0, so DeploySound and DefeatBanner, which
      // start with "De", are not taken for units.
      if ((r->name().rfind("US", 0) == 0 || r->name().rfind("DE", 0) == 0) && !r->destroying()) {
        ++n;
      }
    }
    return n;
  }

  fl::SceneObject* spawn_ = nullptr;
  fl::SceneObject* ui_ = nullptr;
  fl::SceneObject* pause_ = nullptr;
  fl::SceneObject* victory_ = nullptr;
  fl::SceneObject* defeat_ = nullptr;
  fl::UiLabel* label_ = nullptr;
};

struct DeployCase {
  const char* what;
  int side;
  int kind;  // in troop slot 1
  int money;
  const char* spawned;  // object name, or "" for none
  int money_after;
  bool deploy_sound;  // the money check passed, even for a slot that spawns nothing
};

class DeploymentTest : public BattleControllerTest,
                       public ::testing::WithParamInterface<DeployCase> {};

TEST_P(DeploymentTest, PricesAndMoney) {
  const DeployCase& c = GetParam();
  initscript::fraction = c.side;
  initscript::UStroop1 = c.kind;
  initscript::GERtroop1 = c.kind;
  gamecontrols* controls = MakeController();
  vykreslipenize::penize = c.money;
  controls->SpawnSoldier1();
  world_.Frame(kFrame);
  EXPECT_EQ(CountNamed("ClickSound"), 1) << "every press clicks";
  EXPECT_EQ(vykreslipenize::penize, c.money_after);
  EXPECT_EQ(CountNamed("DeploySound"), c.deploy_sound ? 1 : 0);
  if (std::string(c.spawned).empty()) {
    EXPECT_EQ(UnitsOnField(), 0);
  } else {
    EXPECT_EQ(CountNamed(c.spawned), 1);
  }
}

// Kind 1 of side 0 turns 500 into 460, so it costs 40, and kind 3 may spend exactly the last 95.
// Kinds 0 and 9 cost nothing and so pass the money check, which gives the sound without a unit,
// while side 2 gets no sound at all. GoogleTest puts the row names into the test names, so they
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Slots, DeploymentTest,
    ::testing::Values(DeployCase{"us_tank_too_dear", 0, 8, 500, "", 500, false},
                      DeployCase{"us_exact_price_leaves_0", 0, 3, 95, "US3", 0, true},
                      DeployCase{"us_rifleman", 0, 1, 500, "US1", 460, true},
                      DeployCase{"de_tank_at_500", 1, 8, 500, "DE8", 0, true},
                      DeployCase{"de_one_short", 1, 4, 129, "", 129, false},
                      DeployCase{"empty_slot_costs_nothing", 0, 0, 500, "", 500, true},
                      DeployCase{"kind_out_of_range", 0, 9, 500, "", 500, true},
                      DeployCase{"side_neither", 2, 1, 500, "", 500, false}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(BattleControllerTest, PricesFollowThePlayersSideAndShowOnTheLabels) {
  initscript::fraction = 1;
  initscript::GERtroop1 = 5;
  initscript::GERtroop2 = 0;
  initscript::UStroop1 = 1;
  gamecontrols* c = MakeController();
  // Side 1 reads GERtroop1, kind 5 at 150, although UStroop1 holds a kind that costs 40. Slot 2 is
  // empty and costs 0.
  EXPECT_EQ(c->realcost(1), 150);
  EXPECT_EQ(c->realcost(2), 0);
  EXPECT_EQ(label_->text, "150");
}

TEST_F(BattleControllerTest, TwoPressesInOneFrameWithMoneyForOneDeployOnce) {
  initscript::fraction = 0;
  initscript::UStroop2 = 2;
  gamecontrols* c = MakeController();
  vykreslipenize::penize = 100;
  c->SpawnSoldier2();
  // The first press takes 60 at once and leaves 40, so the second fails the money check before a
  // frame has run. Both still click.
  c->SpawnSoldier2();
  world_.Frame(kFrame);
  EXPECT_EQ(CountNamed("US2"), 1);
  EXPECT_EQ(vykreslipenize::penize, 40);
  EXPECT_EQ(CountNamed("ClickSound"), 2);
}

TEST_F(BattleControllerTest, UnitsAppearOnTheSpawnLineAcrossX) {
  initscript::fraction = 0;
  initscript::UStroop1 = 1;
  gamecontrols* c = MakeController();
  vykreslipenize::penize = 100000;
  // Two hundred presses sample the random offset along x, which must stay between -2 and +3.5 from
  // the spawn point. They cost 200 * 40 = 8000, so the money cannot run out.
  for (int i = 0; i < 200; ++i) c->SpawnSoldier1();
  world_.Frame(kFrame);
  for (fl::SceneObject* u : Named("US1")) {
    const fl::Vec3 p = u->position();
    EXPECT_GE(p.x, 10.0f - 2.0f);
    EXPECT_LE(p.x, 10.0f + 3.5f);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
    EXPECT_FLOAT_EQ(p.z, 40.0f);
    EXPECT_NEAR(u->euler_angles().y, 180.0f, 0.01f);
  }
  EXPECT_EQ(Named("US1").size(), 200u);
}

TEST_F(BattleControllerTest, DifficultyIsClampedWhenTheMissionStarts) {
  // NaN compares false with every number, so bounds tested with < and > alone could let it
  // through; it has to end as 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();  // a tampered store
  for (auto [before, after] : {std::pair{15.3f, 15.0f}, {-0.5f, 0.0f}, {7.5f, 7.5f}, {nan, 0.0f}}) {
    initscript::playerdifficulty = before;
    MakeController();
    EXPECT_FLOAT_EQ(initscript::playerdifficulty, after) << before;
  }
}

TEST_F(BattleControllerTest, BattlesPlayedStopAtTheIntegerLimit) {
  gamecontrols* c = MakeController();
  // Adding one here would overflow a signed int, which is undefined behaviour, so both endings
  // must hold the count at the limit and still save it.
  initscript::playedlvls = std::numeric_limits<int>::max();
  c->VictoryIt();
  c->DefeatIt();
  EXPECT_EQ(initscript::playedlvls, std::numeric_limits<int>::max());
  EXPECT_EQ(StoredInt("Playedlvls"), std::numeric_limits<int>::max());
}

TEST_F(BattleControllerTest, VictoryAndDefeatMoveTheDifficultyAndSaveIt) {
  gamecontrols* c = MakeController();
  // Winning adds 0.5 and losing takes 1.5, and the results are stored unclamped: 14.8 becomes
  // 15.3, and later 1.0 becomes -0.5. The limits 0 and 15 are applied when the next controller
  // starts.
  initscript::playerdifficulty = 14.8f;
  c->VictoryIt();
  EXPECT_FLOAT_EQ(initscript::playerdifficulty, 15.3f);
  EXPECT_FLOAT_EQ(StoredFloat("PlayerDifficulty"), 15.3f);
  EXPECT_EQ(StoredInt("Playedlvls"), 1);
  EXPECT_TRUE(victory_->active_self());
  EXPECT_TRUE(initscript::rategamepls) << "an unrated game asks for the rating";
  EXPECT_FALSE(initscript::menufrommission);

  MakeController();  // the next mission clamps
  EXPECT_FLOAT_EQ(initscript::playerdifficulty, 15.0f);

  gamecontrols* next = MakeController();
  initscript::playerdifficulty = 1.0f;
  next->DefeatIt();
  EXPECT_FLOAT_EQ(initscript::playerdifficulty, -0.5f);
  EXPECT_FLOAT_EQ(StoredFloat("PlayerDifficulty"), -0.5f);
  EXPECT_EQ(initscript::playedlvls, 2);
  EXPECT_TRUE(initscript::menufrommission);
  EXPECT_TRUE(defeat_->active_self());
  MakeController();
  EXPECT_FLOAT_EQ(initscript::playerdifficulty, 0.0f);
}

TEST_F(BattleControllerTest, ARatedGameReturnsToTheMissionList) {
  initscript::gamerated = 1;
  MakeController()->VictoryIt();
  EXPECT_TRUE(initscript::menufrommission);
  EXPECT_FALSE(initscript::rategamepls);
}

TEST_F(BattleControllerTest, InterstitialFromTheFifthBattleTwoSecondsAfterTheEndOnce) {
  struct Case {
    int battles_before;
    bool victory;
    std::size_t shows;
  };
  // The count rises when the battle ends, so 3 before makes this the fourth battle, without an ad,
  // and 4 makes it the fifth.
  for (const Case& k : {Case{3, true, 0}, Case{4, true, 1}, Case{4, false, 1}, Case{9, true, 1}}) {
    ads_.shows.clear();
    initscript::playedlvls = k.battles_before;
    gamecontrols* c = MakeController();
    gamecontrols::victory = k.victory ? 1 : 2;
    k.victory ? c->VictoryIt() : c->DefeatIt();
    Run(1.9f);
    EXPECT_TRUE(ads_.shows.empty()) << k.battles_before;
    Run(0.2f);
    EXPECT_EQ(ads_.shows.size(), k.shows) << k.battles_before;
    c->Displayad();
    // This run ends at 5.1 s after the battle, still short of the return to the menu at about 5.5
    // s.
    Run(3.0f);
    EXPECT_EQ(ads_.shows.size(), k.shows) << "never twice in one battle";
    // Without this the old controller would go on running during the next case and could add to
    // its count.
    world_.Destroy(&c->object());
    world_.Frame(kFrame);
  }
}

TEST_F(BattleControllerTest, TheMainMenuFollowsTheEndOfTheBattle) {
  MakeController();
  gamecontrols::victory = 2;
  Run(5.4f);
  EXPECT_TRUE(loads_.empty());
  Run(0.2f);
  // The recording loader leaves the scene in place, so the request may be repeated on later
  // frames; the first one is what counts.
  ASSERT_FALSE(loads_.empty());
  EXPECT_EQ(std::get<int>(loads_.front().scene), 1);
}

TEST_F(BattleControllerTest, PauseContinueAndExit) {
  gamecontrols* c = MakeController();
  c->PauseGame();
  c->PauseGame();
  world_.Frame(kFrame);
  EXPECT_EQ(CountNamed("ClickSound"), 1) << "a second pause does nothing";
  EXPECT_TRUE(gamecontrols::paused);
  EXPECT_FALSE(ui_->active_self());
  EXPECT_TRUE(pause_->active_self());

  c->ContinueGame();
  EXPECT_FALSE(gamecontrols::paused);
  EXPECT_TRUE(ui_->active_self());
  EXPECT_FALSE(pause_->active_self());

  c->PauseGame();
  c->ExitGame();
  EXPECT_TRUE(fadeinscript::aktivovano);
  EXPECT_TRUE(initscript::menufrommission);
  c->ContinueGame();
  EXPECT_TRUE(gamecontrols::paused) << "an exit under way cannot be cancelled";
  // The game is still paused here, so the exit's wait has to run on through a pause. The load
  // comes between 2.0 and 2.2 s.
  Run(2.0f);
  EXPECT_TRUE(loads_.empty());
  Run(0.2f);
  ASSERT_EQ(loads_.size(), 1u);
  EXPECT_EQ(std::get<int>(loads_.front().scene), 1);
  EXPECT_EQ(initscript::playedlvls, 0) << "leaving counts nothing";
  EXPECT_EQ(StoredInt("Playedlvls"), -999) << "and saves nothing";
}

TEST_F(BattleControllerTest, ALaterMissionMarksTheTutorialDoneAndSaves) {
  // Level 1 has to come first: both rounds share one store, so a key saved for level 2 would still
  // be there when its absence is checked.
  for (auto [level, done] : {std::pair{1, 0}, {2, 1}}) {
    initscript::playedtutorial = 0;
    initscript::playinglevel = level;
    MakeController();
    EXPECT_EQ(initscript::playedtutorial, done) << level;
    EXPECT_EQ(StoredInt("PlayedTutorialKey"), done ? 1 : -999) << level;
  }
}

TEST_F(BattleControllerTest, AnyDeploymentPressFinishesTheTutorialsDeploymentStep) {
  initscript::UStroop5 = 0;
  gamecontrols* c = MakeController();
  // A press moves 3 to 4 even from an empty slot. The second press finds 4 and leaves it, so
  // repeated presses do not skip later steps.
  TutorialManage::tutorialProgress = 3;
  c->SpawnSoldier5();  // an empty slot, deploys nothing
  EXPECT_EQ(TutorialManage::tutorialProgress, 4);
  c->SpawnSoldier5();
  EXPECT_EQ(TutorialManage::tutorialProgress, 4);
}

TEST_F(BattleControllerTest, TheGoVoiceLockLastsOneSecond) {
  MakeController();
  // Raising loadgo starts the wait after which the controller opens canplaygo and lowers loadgo
  // again. Units leave the two flags in this state when a go voice plays.
  gamecontrols::loadgo = true;
  initscript::canplaygo = false;
  Run(0.9f);
  EXPECT_FALSE(initscript::canplaygo);
  Run(0.2f);
  EXPECT_TRUE(initscript::canplaygo);
  EXPECT_FALSE(gamecontrols::loadgo);
}

TEST_F(BattleControllerTest, TheMoneyLabelStartsEveryBattleAt500AndRedrawsOnRequest) {
  vykreslipenize::penize = 73;
  fl::SceneObject* o = world_.CreateUnfinished("Money", nullptr);
  auto* label = o->Add<fl::UiLabel>();
  o->Add<vykreslipenize>()->penizetext = label;
  world_.FinishConstruction(*o);
  world_.Frame(kFrame);
  EXPECT_EQ(label->text, "500");
  vykreslipenize::penize = 510;
  world_.Frame(kFrame);
  // Changing penize alone does not reach the label. Code that alters the money must also raise
  // _UpdateMoney, which is cleared once the redraw is done.
  EXPECT_EQ(label->text, "500") << "no redraw without a request";
  vykreslipenize::_UpdateMoney = true;
  world_.Frame(kFrame);
  EXPECT_EQ(label->text, "510");
  EXPECT_FALSE(vykreslipenize::_UpdateMoney);
}

}  // namespace
}  // namespace battle_core
