/*
 * Tests what happens when units and taps meet the battle's flags and end lines: capture, pay,
 * marching orders, victory and defeat. Units are created outside a trigger zone and then moved
 * into it, so that each crossing is a real entry. Results are read from program-wide state such as
 * vykreslipenize::penize and gamecontrols::victory, from the stored values, and from spawned
 * objects counted by name. Flags and lines are built unfinished and completed once their fields
 * are set.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "ads/AdManager.h"
#include "battle/DefeatLines.h"
#include "battle/FlagEffectControl.h"
#include "battle/FlagOnTap.h"
#include "battle/flagcollision.h"
#include "battle_core_world.h"
#include "platform/input/input_service.h"
#include "platform/render/camera_math.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_physics/sphere_collider.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/sprite_renderer.h"

namespace battle_core {
namespace {

class FlagTest : public BattleCoreTest {
 protected:
  void SetUp() override {
    // The objects bear other names than their templates, so a spawned effect is looked up by its
    // object name: "take" produces "TakeSound" and "marsh" produces "March".
    UseTemplates({{"take", R"({"name": "TakeSound"})"},
                  {"enemytake", R"({"name": "EnemyTakeSound"})"},
                  {"gold", R"({"name": "Gold"})"},
                  {"marsh", R"({"name": "March", "tag": "marsh"})"},
                  {"flagClickedEffect", R"({"name": "Ring", "components": [
                     {"type": "SpriteRenderer"}, {"type": "FlagEffectControl"}]})"}});
    controller_ = world_.CreateObject("GameController")->Add<GameController>();
    controller_->_GoldBonusEffect = {"gold"};
  }

  // Builds a flag with its ring and model as children. Everything stays unfinished until
  // FinishConstruction at the end, so the flag's components begin with their pictures, models and
  // starting owner already set.
  flagcollision* MakeFlag(fl::Vec3 at, int state = 0, bool survival = false) {
    fl::SceneObject* o = world_.CreateUnfinished("Flag", nullptr);
    o->set_position(at);
    auto* zone = o->Add<fl::SphereCollider>();
    zone->radius = 2.5f;
    zone->is_trigger = true;
    // ring_ refers to the ring of the flag made last; a second call replaces it.
    ring_ = world_.CreateUnfinished("Ring", o);
    ring_->Add<fl::SpriteRenderer>();
    fl::SceneObject* model = world_.CreateUnfinished("Model", o);
    // A model none of the tests expect to see, so finding "flag0" later proves that the flag set
    // its own look.
    model->Add<fl::ModelRenderer>()->model = {"model", "flag_neutral"};
    auto* f = o->Add<flagcollision>();
    f->zonetorotate = ring_;
    f->myflagGO = model;
    f->sprite0 = {"picture", "ring0"};
    f->sprite1 = {"picture", "ring1"};
    f->sprite2 = {"picture", "ring2"};
    f->thisflag0 = {"model", "flag0"};
    f->thisflag1 = {"model", "flagGER"};
    f->thisflag2 = {"model", "flagUS"};
    f->flagtakeSOUND = {"take"};
    f->flagtakeenemySOUND = {"enemytake"};
    f->flagstate = state;
    f->_IsSurvivalFlag = survival;
    auto* tap = o->Add<FlagOnTap>();
    tap->marshGO = {"marsh"};
    tap->colliderGO = o;
    world_.FinishConstruction(*o);
    return f;
  }

  // A unit of `tag` that walks into the zone at `at`.
  fl::SceneObject* Visit(const char* tag, fl::Vec3 at) {
    fl::SceneObject* u = world_.CreateObject(tag);
    u->set_tag(tag);
    // 10 away is far outside the zone of radius 2.5. The first Run lets the world see the unit
    // there, and the move after it then counts as an entry.
    u->set_position(at + fl::Vec3(0.0f, 0.0f, 10.0f));
    u->Add<fl::BoxCollider>()->size = {0.5f, 1.8f, 0.5f};
    Run(0.1f);
    u->set_position(at);
    Run(0.1f);
    return u;
  }

  static std::string Picture(const flagcollision& f) {
    return f.zonetorotate->Get<fl::SpriteRenderer>()->picture.name;
  }
  static std::string Model(const flagcollision& f) {
    return f.myflagGO->Get<fl::ModelRenderer>()->model.name;
  }

  GameController* controller_ = nullptr;
  fl::SceneObject* ring_ = nullptr;
};

// One row of the capture table. side goes into initscript::fraction; before and after are
// flagstate values, where 0 is neutral, 1 the enemy's and 2 the player's.
struct CaptureCase {
  const char* what;
  int side;
  int before;
  const char* visitor;
  int after;
  const char* sound;  // "" = none
  const char* ring;
  const char* model;
};

class CaptureTest : public FlagTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureTest, OwnerSoundAndDisplay) {
  const CaptureCase& c = GetParam();
  initscript::fraction = c.side;
  flagcollision* f = MakeFlag({0, 0, 0}, c.before);
  Visit(c.visitor, {0, 0, 0});
  EXPECT_EQ(f->flagstate, c.after);
  for (const char* sound : {"TakeSound", "EnemyTakeSound"}) {
    // Both sounds are checked in every row: the named one must be there exactly once and the other
    // not at all, and with "" neither may be.
    EXPECT_EQ(CountNamed(sound), std::string(c.sound) == sound ? 1 : 0) << sound;
  }
  EXPECT_EQ(Picture(*f), c.ring);
  EXPECT_EQ(Model(*f), c.model);
}

// The ring follows the owner and the model the nation: an ally's capture gives ring2 on either
// side, but flagUS for side 0 and flagGER for side 1. EnemyTakeSound belongs to the loss of a
// player's flag, so an enemy taking a neutral one still gives TakeSound. Rows without a capture
// keep ring0 and flag0 whatever the starting owner, as the look changes with the capture.
INSTANTIATE_TEST_SUITE_P(
    States, CaptureTest,
    ::testing::Values(
        CaptureCase{"ally_takes_neutral", 0, 0, "ally", 2, "TakeSound", "ring2", "flagUS"},
        CaptureCase{"ally_takes_enemy_flag", 0, 1, "ally", 2, "TakeSound", "ring2", "flagUS"},
        CaptureCase{"ally_on_own_flag", 0, 2, "ally", 2, "", "ring0", "flag0"},
        CaptureCase{"enemy_takes_neutral", 0, 0, "enemy", 1, "TakeSound", "ring1", "flagGER"},
        CaptureCase{"enemy_takes_players", 0, 2, "enemy", 1, "EnemyTakeSound", "ring1", "flagGER"},
        CaptureCase{"enemy_on_own_flag", 0, 1, "enemy", 1, "", "ring0", "flag0"},
        CaptureCase{"dead_unit_takes_nothing", 0, 0, "Untagged", 0, "", "ring0", "flag0"},
        CaptureCase{"wehrmacht_player_colours", 1, 0, "ally", 2, "TakeSound", "ring2", "flagGER"},
        CaptureCase{"wehrmacht_enemy_colours", 1, 0, "enemy", 1, "TakeSound", "ring1", "flagUS"}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(FlagTest, AHeldCampaignFlagPays10Every5SecondsUnlessPaused) {
  flagcollision* f = MakeFlag({0, 0, 0}, 2);
  vykreslipenize::penize = 0;
  // 4.9 s stop just short of the 5 s interval, and the next 0.2 s carry the timer past it.
  Run(4.9f);
  EXPECT_EQ(vykreslipenize::penize, 0);
  Run(0.2f);
  EXPECT_EQ(vykreslipenize::penize, 10);
  EXPECT_TRUE(vykreslipenize::_UpdateMoney);
  ASSERT_EQ(Named("Gold").size(), 1u);
  EXPECT_NEAR(Named("Gold")[0]->position().y, 3.0f, 1e-4f);

  const fl::Quat ring_before = ring_->rotation();
  gamecontrols::paused = true;
  Run(10.0f);
  EXPECT_EQ(vykreslipenize::penize, 10);
  // Two unit quaternions with a dot product of 1 stand for the same rotation, so the ring has not
  // turned during the pause.
  EXPECT_FLOAT_EQ(glm::dot(ring_before, ring_->rotation()), 1.0f) << "the ring stops too";
  gamecontrols::paused = false;

  f->flagstate = 1;  // lost: no pay, the timer keeps its value
  Run(3.0f);
  f->flagstate = 2;
  // About 0.1 s was left on the timer after the first payment, and with these 4.9 s it reaches 5
  // s. Had the loss reset the timer, 4.9 s would be too short, as the first check shows.
  Run(4.9f);
  EXPECT_EQ(vykreslipenize::penize, 20);
}

TEST_F(FlagTest, ASurvivalFlagStartsHeldAndNeverPays) {
  initscript::fraction = 1;
  flagcollision* f = MakeFlag({0, 0, 0}, 0, true);
  vykreslipenize::penize = 0;
  // Long enough for two payments of a campaign flag. The flag was made neutral, so the state of 2
  // below must come from the survival setting.
  Run(11.0f);
  EXPECT_EQ(f->flagstate, 2);
  EXPECT_EQ(Model(*f), "flagGER");
  EXPECT_EQ(vykreslipenize::penize, 0);
}

// The camera 15 to the side of the flags, looking at them along +x.
class FlagTapTest : public FlagTest {
 protected:
  void SetUp() override {
    FlagTest::SetUp();
    camera_ = world_.CreateObject("Camera");
    camera_->set_tag("MainCamera");
    camera_->set_position({-15.0f, 1.0f, 0.0f});
    camera_->set_euler_angles({0.0f, 90.0f, 0.0f});
    camera_->Add<fl::Camera>()->field_of_view = 30.0f;
  }
  // Projects a world point to the screen through the test camera and clicks there, so a tap takes
  // the same way through the input service as a player's. The camera must exist by then.
  void Tap(fl::Vec3 at) {
    const fl::Vec3 p = fl::WorldToScreen(camera_->Get<fl::Camera>()->View(), at,
                                         {fl::Screen::width(), fl::Screen::height()});
    world_.Service<fl::InputService>().PlayScript(fl::InputScript().Click(0.0, {p.x, p.y}));
    Run(0.1f);
  }
  fl::SceneObject* camera_ = nullptr;
};

TEST_F(FlagTapTest, TappingAHeldFlagMarchesAndShowsTheRing) {
  MakeFlag({0, 0, 0}, 2);
  Run(0.1f);
  Tap({0, 1, 0});
  ASSERT_EQ(Named("March").size(), 1u);
  EXPECT_NEAR(glm::distance(Named("March")[0]->position(), fl::Vec3(0, 0, 0)), 0.0f, 1e-4f);
  ASSERT_EQ(Named("Ring").size(), 1u);
  EXPECT_NEAR(Named("Ring")[0]->position().y, -1.09f, 1e-4f);
  // A pitch of 90 degrees lays the ring flat on the ground.
  EXPECT_NEAR(Named("Ring")[0]->euler_angles().x, 90.0f, 0.01f);
}

// Each row spoils one condition of a valid tap: the flag is not the player's, the game is paused,
// or something stands in front. Neither the marching order nor the ring may appear.
TEST_F(FlagTapTest, TapsThatIssueNoOrder) {
  struct Case {
    const char* what;
    int state;
    bool paused;
    bool blocked;
  };
  for (const Case& c : {Case{"neutral", 0, false, false}, Case{"enemy", 1, false, false},
                        Case{"paused", 2, true, false}, Case{"unit_in_front", 2, false, true}}) {
    flagcollision* f = MakeFlag({0, 0, 0}, c.state);
    fl::SceneObject* blocker = nullptr;
    if (c.blocked) {
      blocker = world_.CreateObject("Soldier");
      // The camera looks from x = -15 to the flag at x = 0 at height 1, so a box at x = -5 and the
      // same height lies right on the line of the tap.
      blocker->set_position({-5.0f, 1.0f, 0.0f});
      blocker->Add<fl::BoxCollider>()->size = {1.0f, 2.0f, 1.0f};
    }
    gamecontrols::paused = c.paused;
    Run(0.1f);
    Tap({0, 1, 0});
    EXPECT_EQ(CountNamed("March"), 0) << c.what;
    EXPECT_EQ(CountNamed("Ring"), 0) << c.what;
    // Unpaused and emptied before the next row, which puts its flag in the same place.
    gamecontrols::paused = false;
    world_.Destroy(&f->object());
    if (blocker) world_.Destroy(blocker);
    Run(0.1f);
  }
}

TEST_F(FlagTapTest, TheTutorialEndsOnATapOnlyFromItsLastStep) {
  MakeFlag({0, 0, 0}, 2);
  Run(0.1f);
  // The flag is held and tappable in both halves, so the step number alone makes the difference: 3
  // stays 3, while 4 becomes 5 and marks the tutorial as played, in memory and in the stored
  // value.
  TutorialManage::tutorialProgress = 3;
  Tap({0, 1, 0});
  EXPECT_EQ(TutorialManage::tutorialProgress, 3);
  EXPECT_EQ(initscript::playedtutorial, 0);
  TutorialManage::tutorialProgress = 4;
  Tap({0, 1, 0});
  EXPECT_EQ(TutorialManage::tutorialProgress, 5);
  EXPECT_EQ(initscript::playedtutorial, 1);
  EXPECT_EQ(StoredInt("PlayedTutorialKey"), 1);
}

TEST_F(FlagTest, TheTapRingGrowsFadesAndGoes) {
  fl::SceneObject* ring = fl::Spawn("flagClickedEffect", {}, fl::IdentityRotation());
  Run(1.0f);
  // The ring starts at scale 0.3 and grows by 2.9 a second, giving 3.2 after 1 s. The tolerance
  // leaves room for a frame's growth, about 0.05 at 60 frames a second.
  EXPECT_NEAR(ring->local_scale().x, 0.3f + 2.9f * 1.0f, 0.06f);
  EXPECT_LE(ring->Get<fl::SpriteRenderer>()->color.a, 0.0f);
  // Still present at 2.4 s and gone by 2.6 s, so the object outlives its fade, which is complete
  // after 1 s.
  Run(1.4f);
  EXPECT_EQ(CountNamed("Ring"), 1);
  Run(0.2f);
  EXPECT_EQ(CountNamed("Ring"), 0);
}

class BattleLineTest : public BattleCoreTest {
 protected:
  void SetUp() override {
    UseTemplates({});
    // Kept in ui_ because the end of the battle must hide it.
    ui_ = world_.CreateObject("BASICgameplayUI");
    fl::SceneObject* ad = world_.CreateObject("AdManager");
    ad->set_tag("adtag");
    ad->Add<AdManager>();
    world_.CreateObject("allyspawn");
    world_.CreateObject("GamemanagerMISSION")->Add<gamecontrols>();
    // The two lines lie 50 apart, so a unit that crosses one does not touch the other.
    victory_line_ = Line("VictoryLine", {0, 0, 0}, true, false);
    defeat_line_ = Line("DefeatLine", {0, 0, 50}, false, true);
    Run(0.1f);
  }
  // Makes a trigger box that ends the battle as a victory or a defeat; the two flags are set
  // before FinishConstruction so that the line starts with its role known.
  fl::SceneObject* Line(const char* name, fl::Vec3 at, bool victory, bool defeat) {
    fl::SceneObject* o = world_.CreateUnfinished(name, nullptr);
    o->set_position(at);
    auto* box = o->Add<fl::BoxCollider>();
    box->size = {30.0f, 4.0f, 1.0f};
    box->is_trigger = true;
    auto* line = o->Add<DefeatLines>();
    line->victoryline = victory;
    line->defeatline = defeat;
    world_.FinishConstruction(*o);
    return o;
  }
  void Cross(const char* tag, const fl::SceneObject* line) {
    fl::SceneObject* u = world_.CreateObject(tag);
    u->set_tag(tag);
    // Starts 5 away from a box that is 1 deep, so the move onto the line is an entry.
    u->set_position(line->position() + fl::Vec3(0, 0, 5));
    u->Add<fl::BoxCollider>()->size = {0.5f, 1.8f, 0.5f};
    Run(0.1f);
    u->set_position(line->position());
    Run(0.1f);
  }
  fl::SceneObject* ui_ = nullptr;
  fl::SceneObject* victory_line_ = nullptr;
  fl::SceneObject* defeat_line_ = nullptr;
};

// The first three values and playing are the state before the victory, the last two the unlocked
// missions expected after it.
struct UnlockCase {
  int side, us_open, ger_open, playing, us_after, ger_after;
};

class VictoryLineTest : public BattleLineTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(VictoryLineTest, PaysUnlocksTheNextOfTheHighestMissionAndSaves) {
  const UnlockCase& c = GetParam();
  initscript::fraction = c.side;
  initscript::USlevelunlocked = c.us_open;
  initscript::GERlevelunlocked = c.ger_open;
  initscript::playinglevel = c.playing;
  initscript::plmoney = 100;
  Cross("ally", victory_line_);
  EXPECT_EQ(gamecontrols::victory, 1);
  // A victory pays 50, which takes the 100 set above to 150.
  EXPECT_EQ(initscript::plmoney, 150);
  EXPECT_EQ(initscript::USlevelunlocked, c.us_after);
  EXPECT_EQ(initscript::GERlevelunlocked, c.ger_after);
  EXPECT_EQ(StoredInt("MoneyKey"), 150);
  EXPECT_EQ(StoredInt("USlevelunlockedKey"), c.us_after);
  EXPECT_EQ(StoredInt("GERlevelunlockedKey"), c.ger_after);
  EXPECT_EQ(initscript::playedlvls, 1) << "the controller counted the battle";
  EXPECT_FALSE(ui_->active_self());
}

// A win opens a mission when the one played was the highest open for that side: in the last row 4
// becomes 5 while the other side's 9 stays. In the third row mission 3 is won with 5 open, so
// nothing changes.
INSTANTIATE_TEST_SUITE_P(Unlocks, VictoryLineTest,
                         ::testing::Values(UnlockCase{0, 1, 1, 1, 2, 1},  // first US win
                                           UnlockCase{1, 1, 1, 1, 1, 2},  // first Wehrmacht win
                                           UnlockCase{0, 5, 1, 3, 5, 1},  // an older mission
                                           UnlockCase{1, 9, 4, 4, 9, 5}));

TEST_F(BattleLineTest, AVictoryAtTheIntegerLimitKeepsTheMoneyAndMissionThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  initscript::fraction = 0;
  // The pay of 50 would pass the limit by 40, and signed overflow is undefined in C++, so the sum
  // has to stop at kMax. The mission number has the same problem with its step of one.
  initscript::plmoney = kMax - 10;
  initscript::playinglevel = initscript::USlevelunlocked = kMax;
  Cross("ally", victory_line_);
  EXPECT_EQ(initscript::plmoney, kMax);
  EXPECT_EQ(StoredInt("MoneyKey"), kMax);
  EXPECT_EQ(initscript::USlevelunlocked, kMax);
}

TEST_F(BattleLineTest, TheFirstLineCrossedDecides) {
  initscript::plmoney = 0;
  Cross("ally", defeat_line_);
  Cross("enemy", victory_line_);
  // An ally on the defeat line and an enemy on the victory line have both crossed by now, and the
  // battle is still open.
  EXPECT_EQ(gamecontrols::victory, 0) << "each line reacts to one side only";
  Cross("enemy", defeat_line_);
  EXPECT_EQ(gamecontrols::victory, 2);
  EXPECT_EQ(initscript::playedlvls, 1);
  EXPECT_FALSE(ui_->active_self());
  // Crossing the victory line after the defeat must not pay, unlock or count a second battle, as
  // the checks below show.
  Cross("ally", victory_line_);
  EXPECT_EQ(gamecontrols::victory, 2) << "a defeat stays a defeat";
  EXPECT_EQ(initscript::plmoney, 0);
  EXPECT_EQ(initscript::USlevelunlocked, 1);
  EXPECT_EQ(initscript::playedlvls, 1);
}

TEST_F(BattleLineTest, TheScreenFadesOut3Point3SecondsAfterTheEnd) {
  Cross("enemy", defeat_line_);
  // Cross already ran up to 0.1 s after the entry, so this reaches at most 3.2 s, short of 3.3;
  // the next 0.2 s go past it.
  Run(3.1f);
  EXPECT_FALSE(fadeinscript::aktivovano);
  Run(0.2f);
  EXPECT_TRUE(fadeinscript::aktivovano);
}

}  // namespace
}  // namespace battle_core
