/*
 * Plays the survival scene through its real controller, from placing troops and buildings to the
 * defeat screen. Start loads the scene with fixed slots and level 1 for every kind and fills the
 * two pointers the tests work through, so it comes before anything else. Tests then either place
 * objects as a player does, with a scripted finger that moves a ghost and pays the price, or spawn
 * templates directly to study one object. Money, pause, levels and results live in static game
 * values, and simulated frames carry each change through before it is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../battle/battle_core_world.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "game/register_game.h"
#include "platform/components/nav_agent.h"
#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "platform/data/instantiate.h"
#include "platform/input/input_service.h"
#include "platform/render/camera_math.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_physics/sphere_collider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_service.h"
#include "survival/PlacingObject.h"
#include "survival/SurvivalBuilding.h"
#include "survival/SurvivalController.h"
#include "survival/SurvivalHouseFunctionality.h"
#include "survival/WaveText.h"
#include "survival/survival_autoplayer.h"

namespace battle_core {
namespace {

// Limit of simulated seconds for an autoplayed run, turned into a frame count by dividing by
// kFrame.
constexpr float kLongestRun = 900.0f;
// Positions on the survival bar, not unit kinds. With the slots Start equips, kHouseSlot (2) holds
// kind 4 and kWiresSlot (3) holds kind 5.
enum Slot { kPrivateSlot, kSergeantSlot, kHouseSlot, kWiresSlot };

// The survival scene as a player gets it from the menu, with the default survival slots.
class SurvivalScene : public BattleCoreTest {
 protected:
  static void SetUpTestSuite() {
    BattleCoreTest::SetUpTestSuite();
    RegisterGameTypes();
  }

  // Resets the side, slots and levels, so a test that wants other values sets them after this
  // call. One frame runs before the controller and its wave controller are looked up.
  void Start(int side = 0) {
    UseGameData();
    initscript::fraction = side;
    // The -1 leaves the fifth slot empty, which is why the bar tests expect four buttons. The
    // level list below is indexed by kind, 0 to 8.
    initscript::_EquippedSurvivalUnits = {0, 1, 4, 5, -1};
    initscript::_SurvivalUnitsLevels = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(LoadScene("scenaSURVIVAL"));
    world_.Frame(kFrame);
    controller_ = GameController::_I.get();
    ASSERT_NE(controller_, nullptr);
    waves_ = controller_->_SurvivalController.get();
    ASSERT_NE(waves_, nullptr);
  }

  // Where a point of the field is on the screen, the camera scrolled to it first.
  fl::Vec2 ScreenPoint(const fl::Vec3& at) {
    // Scrolling the focus is a lasting side effect: the returned point holds only until the camera
    // moves again. The clamp keeps the focus within 19.7 to 37, so a point at z 18 is seen with
    // the focus at 19.7 and one at z 22 with the focus at 22.
    fl::SceneObject* focus = world_.FindWithTag("FocusTag");
    fl::Vec3 f = focus->position();
    f.z = std::clamp(at.z, 19.7f, 37.0f);
    focus->set_position(f);
    const fl::Camera* camera = fl::Camera::Main(world_);
    const fl::Vec3 p =
        fl::WorldToScreen(camera->View(), at, fl::Vec2(fl::Screen::width(), fl::Screen::height()));
    return {p.x, p.y};
  }

  // Presses survival button `slot`, holds the finger on `at` and lifts it there.
  void PlaceWithFinger(int slot, fl::Vec2 at) {
    // The ghost exists before the finger goes down. The drag starts and ends at the same point, so
    // the finger rests there for 0.3 s, and running 0.6 s leaves time after the lift for the
    // placement or refusal to finish.
    waves_->StartPlacingObject(slot);
    world_.Service<fl::InputService>().PlayScript(fl::InputScript().Drag(0.0, at, at, 0.3));
    Run(0.6f);
  }
  void Place(int slot, const fl::Vec3& at) { PlaceWithFinger(slot, ScreenPoint(at)); }

  // Placed objects, by their template's root name.
  int Placed(const std::string& name) const { return CountNamed(name); }

  // Placed objects stand turned as the ghosts are.
  fl::SceneObject* SpawnAt(const std::string& name, const fl::Vec3& at) {
    // Skips the ghost, the price and the placement checks, so money stays as it was and any
    // position is accepted. The frame after it lets the new object run once before the caller uses
    // it.
    fl::SceneObject* o = fl::Spawn(fl::TemplateRef{name}, at, fl::FromEuler({0.0f, -90.0f, 0.0f}));
    world_.Frame(kFrame);
    return o;
  }

  // Both pointers are borrowed from the loaded scene and are null until Start has run.
  GameController* controller_ = nullptr;
  SurvivalController* waves_ = nullptr;
};

TEST_F(SurvivalScene, StartsARunAtWaveOneWithTheSlotsOnTheButtons) {
  Start();
  EXPECT_TRUE(controller_->_IsSurvivalMode);
  EXPECT_EQ(waves_->_ActualWave, 1);
  EXPECT_EQ(vykreslipenize::penize, 500);
  EXPECT_TRUE(initscript::MenuFromSurvival);
  EXPECT_FALSE(initscript::menufrommission);
  ASSERT_TRUE(waves_->_WaveText);
  EXPECT_EQ(waves_->_WaveText->text, "Wave 1");
  // The prices of kinds 0, 1, 4 and 5 in slot order. The loop below expects a button to be active
  // exactly when it has an entry here, so the fifth must be hidden and its label is not read.
  const std::vector<std::string> prices{"10", "15", "150", "20"};
  const fl::SceneObject* bar = world_.Find("BASICgameplayUI/SurvivalBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->children().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const fl::SceneObject* button = bar->children()[i];
    EXPECT_EQ(button->active_self(), i < prices.size()) << "button " << i + 1;
    if (i >= prices.size()) continue;
    const auto* price = button->children()[0]->children()[0]->Get<fl::UiLabel>();
    EXPECT_EQ(price->text, prices[i]) << "button " << i + 1;
  }
}

TEST_F(SurvivalScene, TheBarSitsCentredAndDimsWhatTheMoneyCannotPayFor) {
  Start();
  const fl::SceneObject* bar = world_.Find("BASICgameplayUI/SurvivalBar");
  ASSERT_NE(bar, nullptr);
  auto button = [&](int i) { return bar->children()[static_cast<std::size_t>(i)]; };
  auto price = [&](int i) { return button(i)->children()[0]->children()[0]->Get<fl::UiLabel>(); };
  // Four slots filled: the fifth's gap is closed and the four stand about the middle.
  const std::vector<float> centred{-279.0f, -93.0f, 93.0f, 279.0f};
  // Neighbours stand 186 apart (-279, -93, 93, 279) and the positions add up to zero, which is
  // what centres the row on the bar.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(button(i)->Get<fl::UiRect>()->anchoredPosition.x, centred[i]) << i;
  }
  // Reference colour, taken while the starting 500 covers every price. It must be read before the
  // money is lowered.
  const fl::Vec4 paid = price(0)->color;
  // 15 pays for the private (10) and the sergeant (15), not the house (150) or wires (20).
  vykreslipenize::penize = 15;
  world_.Frame(kFrame);
  for (int i = 0; i < 4; ++i) {
    const bool affordable = i < 2;
    EXPECT_EQ(button(i)->Get<fl::UiImage>()->color.r < 1.0f, !affordable) << i;
    EXPECT_EQ(price(i)->color == paid, affordable) << i;
  }
  // 150 is exactly the dearest price, so this checks the boundary: money equal to the price is
  // enough, and the house button lights up again with the rest.
  vykreslipenize::penize = 150;
  world_.Frame(kFrame);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(button(i)->Get<fl::UiImage>()->color.r, 1.0f) << i;
    EXPECT_EQ(price(i)->color, paid) << i;
  }
}

TEST_F(SurvivalScene, TheWaveTableRisesForFortyWavesAndGoesOnPastItsEnd) {
  Start();
  ASSERT_GE(waves_->_Waves.size(), 40u);
  auto total = [](const Wave& w) {
    int n = 0;
    for (int c : w.Counts()) n += c;
    return n;
  };
  // The 2 is the drop allowed between neighbouring rows: after a row of 20 units, 18 still passes
  // and 17 does not.
  for (std::size_t i = 1; i < waves_->_Waves.size(); ++i) {
    // Each row is at least as hard as the last one but the fifth-wave tank bumps.
    EXPECT_GE(total(waves_->_Waves[i]) + 2, total(waves_->_Waves[i - 1])) << "row " << i + 1;
  }
  EXPECT_GT(total(waves_->_Waves.back()), 3 * total(waves_->_Waves.front()));
  // Past the table the last row grows: the wave after it sends more than it.
  waves_->_ActualWave = static_cast<int>(waves_->_Waves.size()) + 1;
  // The wave number is moved by hand to one past the table, 41 if the table has 40 rows, and the
  // started flag is cleared so that StartWave treats it as a wave yet to begin.
  waves_->_WaveStarted = false;
  waves_->StartWave();
  EXPECT_GT(waves_->_PrivatesToSpawn, waves_->_Waves.back()._PrivateUnits);
}

struct PlacementCase {
  const char* name;
  int money;
  fl::Vec3 at;
  bool placed;
};

class Placement : public SurvivalScene, public ::testing::WithParamInterface<PlacementCase> {};

// Each case makes one attempt and checks every outcome together. A success adds one private and
// costs 10; a refusal changes neither count nor money but adds a failure sound. In both cases the
// ghost must be gone and the camera active again, or the player would be stuck in placing mode.
TEST_P(Placement, PlacesAPrivateOnlyWhereItMayStandAndOnlyForItsPrice) {
  const PlacementCase& c = GetParam();
  Start();
  vykreslipenize::penize = c.money;
  // Counted beforehand so that the check looks for a new sound rather than for the presence of
  // one.
  const int failed_before = CountNamed("PlaceFailedSound");
  Place(kPrivateSlot, c.at);
  EXPECT_EQ(Placed("SurvivalPrivate_us"), c.placed ? 1 : 0);
  EXPECT_EQ(vykreslipenize::penize, c.placed ? c.money - 10 : c.money);
  EXPECT_EQ(CountNamed("PlaceFailedSound") > failed_before, !c.placed);
  EXPECT_TRUE(world_.FindBehaviours<PlacingObject>().empty()) << "the ghost lives on";
  EXPECT_TRUE(waves_->_CamActive);
}

// The cases come in pairs around a limit: money of 10 is enough and 9 is not, and at the same z an
// x of 11.8 is still on the base while 12.3 is past it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlacementCase{"OnTheBase", 500, {3.0f, 0.0f, 22.0f}, true},
                      PlacementCase{"ExactlyItsPrice", 10, {3.0f, 0.0f, 22.0f}, true},
                      PlacementCase{"OneShort", 9, {3.0f, 0.0f, 22.0f}, false},
                      PlacementCase{"JustShortOfTheFarEdge", 500, {11.8f, 0.0f, 22.0f}, true},
                      PlacementCase{"PastTheFarEdge", 500, {12.3f, 0.0f, 22.0f}, false},
                      PlacementCase{"OnTheFieldOffTheBase", 500, {3.0f, 0.0f, 33.0f}, false}),
    [](const auto& row) { return std::string(row.param.name); });

// The first private is aimed at the spot the house occupies, so the money stays at the 350 left
// after the house (500 - 150). Because that attempt placed nothing, the final count of 1 can only
// be the private inside the healing area.
TEST_F(SurvivalScene, AGhostOverABuildingIsRefusedAndOverAHealingAreaIsNot) {
  Start();
  Place(kHouseSlot, {3.0f, 0.0f, 18.0f});
  ASSERT_EQ(Placed("SurvivalHouse"), 1);
  EXPECT_EQ(vykreslipenize::penize, 350);
  Place(kPrivateSlot, {3.0f, 0.0f, 18.0f});
  EXPECT_EQ(Placed("SurvivalPrivate_us"), 0);
  EXPECT_EQ(vykreslipenize::penize, 350);

  fl::SceneObject* heal = world_.CreateObject("HealArea");
  heal->set_tag("allyheal");
  heal->set_position({6.0f, 0.5f, 22.0f});
  heal->Add<fl::SphereCollider>()->is_trigger = true;
  Place(kPrivateSlot, {6.0f, 0.0f, 22.0f});
  EXPECT_EQ(Placed("SurvivalPrivate_us"), 1);
}

// The house button tapped by a finger, then the field: a quick tap goes down and up within
// one frame, and the ghost it makes must wait for the next press.
class TapThenPlace : public SurvivalScene, public ::testing::WithParamInterface<double> {};

TEST_P(TapThenPlace, TappingAButtonThenTheFieldPlacesTheKindThere) {
  Start();
  std::string error;
  const std::optional<fl::Vec2> button =
      world_.Service<fl::UiService>().Locate("SurvivalBar/Place3", error);
  ASSERT_TRUE(button) << error;
  const fl::Vec2 at = ScreenPoint({3.0f, 0.0f, 22.0f});
  world_.Service<fl::InputService>().PlayScript(fl::InputScript()
                                                    .TouchDown(0.0, 0, *button)
                                                    .TouchUp(GetParam(), 0, *button)
                                                    .Drag(0.5, at, at, 0.3));
  Run(0.3f);
  EXPECT_EQ(world_.FindBehaviours<PlacingObject>().size(), 1u) << "no ghost after the tap";
  Run(0.9f);
  EXPECT_EQ(Placed("SurvivalHouse"), 1);
  EXPECT_EQ(vykreslipenize::penize, 350);
}

INSTANTIATE_TEST_SUITE_P(TapLengths, TapThenPlace, ::testing::Values(0.0, 0.1),
                         [](const auto& row) { return row.param == 0.0 ? "Quick" : "Held"; });

// The finger is lifted at the third button's own screen point, so the release lands on the
// interface. Nothing may be placed or charged even though 500 would pay for it.
TEST_F(SurvivalScene, AGhostReleasedOverTheButtonsPlacesNothing) {
  Start();
  std::string error;
  const std::optional<fl::Vec2> button =
      world_.Service<fl::UiService>().Locate("SurvivalBar/Place3", error);
  ASSERT_TRUE(button) << error;
  PlaceWithFinger(kPrivateSlot, *button);
  EXPECT_EQ(Placed("SurvivalPrivate_us"), 0);
  EXPECT_EQ(vykreslipenize::penize, 500);
}

// Both ghosts follow the same finger and are released together. 15 covers one private but not two,
// so the price has to be checked again after the first has paid: one unit stands and 5 is left,
// not -5.
TEST_F(SurvivalScene, TwoPlacementsReleasedInOneFrameCannotSpendTheSameMoney) {
  Start();
  vykreslipenize::penize = 15;
  waves_->StartPlacingObject(kPrivateSlot);
  waves_->StartPlacingObject(kPrivateSlot);
  world_.Frame(kFrame);
  const auto ghosts = world_.FindBehaviours<PlacingObject>();
  ASSERT_EQ(ghosts.size(), 2u);
  ghosts[1]->_Offset.x = 3.0f;  // side by side, so neither stands on the other
  const fl::Vec2 at = ScreenPoint({3.0f, 0.0f, 22.0f});
  world_.Service<fl::InputService>().PlayScript(fl::InputScript().Drag(0.0, at, at, 0.3));
  Run(0.6f);
  EXPECT_EQ(Placed("SurvivalPrivate_us"), 1);
  EXPECT_EQ(vykreslipenize::penize, 5);
}

struct LevelCase {
  const char* name;
  const char* object;
  int kind;
  int level;
  int health;
};

class LevelHealth : public SurvivalScene, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelHealth, PlacedObjectsTakeTheHealthOfTheirLevel) {
  const LevelCase& c = GetParam();
  Start();
  // Must follow Start, which resets every level to 1, and come before the spawn, so that the
  // object is created at the level under test.
  initscript::_SurvivalUnitsLevels[static_cast<std::size_t>(c.kind)] = c.level;
  fl::SceneObject* o = SpawnAt(c.object, {3.0f, 0.0f, 20.0f});
  Run(0.1f);
  // Buildings keep their health in SurvivalBuilding and are finished here; a freshly placed one
  // must be at its maximum. Soldiers and tanks go on to the allyAI check.
  if (const auto* building = o->Get<SurvivalBuilding>()) {
    EXPECT_EQ(building->_MaxHealth, c.health);
    EXPECT_EQ(building->_Health, c.health);
    return;
  }
  const allyAI* unit = o->Get<allyAI>();
  // A tank has no allyAI on its root but on its turret, so the lookup falls back to that path
  // under the template's name.
  if (!unit) unit = world_.Find(std::string(c.object) + "/Hull/Turret")->Get<allyAI>();
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->zivoty, c.health);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelHealth,
    ::testing::Values(LevelCase{"PrivateLevel1", "SurvivalPrivate_us", 0, 1, 100},
                      LevelCase{"PrivateLevel5", "SurvivalPrivate_us", 0, 5, 120},
                      LevelCase{"MedicLevel1", "SurvivalMedic_de", 2, 1, 60},
                      LevelCase{"TowerLevel3", "SurvivalTower_us", 6, 3, 670},
                      LevelCase{"TankLevel2", "SurvivalTank_de", 7, 2, 710},
                      LevelCase{"WiresLevel1", "SurvivalWires", 5, 1, 300}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SurvivalScene, AnExplosionFellsABuildingAtItsDamageAndNotAboveIt) {
  Start();
  for (const int health : {300, 301}) {
    // The Ref turns false once the house is destroyed, which is how the test sees it fall. The
    // first house has to be gone before the second round, since both use the same spot.
    const fl::Ref<fl::SceneObject> house = SpawnAt("SurvivalHouse", {3.0f, 0.0f, 18.0f});
    Run(0.1f);
    SurvivalBuilding* b = house->Get<SurvivalBuilding>();
    b->_Health = health;
    // The health was written directly, not through TakeDamage, so the bar has to be told.
    b->UpdateHealthBar();
    SpawnAt("Exploze", {3.0f, 0.5f, 18.0f});
    Run(0.2f);
    // The blast takes 300. A house at 300 reaches 0 and falls with one explosion effect; one at
    // 301 is left with 1 and shows its health bar.
    if (health == 300) {
      EXPECT_FALSE(house) << "at " << health;
      EXPECT_EQ(CountNamed("ExplosionEffect"), 1);
    } else {
      ASSERT_TRUE(house) << "at " << health;
      EXPECT_EQ(b->_Health, 1);
      EXPECT_TRUE(b->_HealthBarCanvas->active_self());
    }
  }
}

TEST_F(SurvivalScene, TapsRepairABuildingUpToItsHealthAndNotWhilePaused) {
  Start();
  fl::SceneObject* house = SpawnAt("SurvivalHouse", {3.0f, 0.0f, 18.0f});
  Run(0.1f);
  SurvivalBuilding* b = house->Get<SurvivalBuilding>();
  // A house at level 1 has 250, so this leaves 248, which a single tap can restore in full.
  b->TakeDamage(2);
  ASSERT_EQ(b->_Health, 248);
  // Baseline for the effect count. The paused tap must not add to it, the first unpaused tap adds
  // one, and the tap at full health adds none. A frame runs before each count.
  const int heals = CountNamed("HealParticle");
  gamecontrols::paused = true;
  b->Tapped();
  EXPECT_EQ(b->_Health, 248);
  gamecontrols::paused = false;
  b->Tapped();
  EXPECT_EQ(b->_Health, 250);
  EXPECT_FALSE(b->_HealthBarCanvas->active_self());
  world_.Frame(kFrame);
  EXPECT_EQ(CountNamed("HealParticle"), heals + 1);
  b->Tapped();  // at full health: nothing to repair, no effect
  world_.Frame(kFrame);
  EXPECT_EQ(CountNamed("HealParticle"), heals + 1);
}

TEST_F(SurvivalScene, AFallenTowerTakesItsMarksmanOffTheRegistry) {
  Start();
  fl::SceneObject* tower = SpawnAt("SurvivalTower_us", {3.0f, 0.0f, 20.0f});
  Run(0.1f);
  // The tower accounts for two entries in the registry, so both have to leave it when it falls.
  ASSERT_EQ(controller_->_Allies.size(), 2u);
  tower->Get<SurvivalBuilding>()->TakeDamage(100000);
  // Checked with no frame in between: the registry must be emptied within TakeDamage itself,
  // before other units could pick a target that is gone.
  EXPECT_TRUE(controller_->_Allies.empty());
}

TEST_F(SurvivalScene, EnemiesRunningIntoWiresAreHurtAndTearThem) {
  Start();
  fl::SceneObject* wires = SpawnAt("SurvivalWires", {0.75f, 0.0f, 30.0f});
  Run(0.1f);
  const SurvivalBuilding* w = wires->Get<SurvivalBuilding>();
  ASSERT_EQ(w->_Health, 300);
  // A step before the wires, walking toward the player's end.
  fl::SceneObject* enemy = SpawnAt("EnemyPrivate_de", {0.75f, 0.0f, 31.5f});
  enemyAI* e = enemy->Get<enemyAI>();
  ASSERT_NE(e, nullptr);
  // Enough health to outlive the contact, so the exact loss can be read: the enemy goes from 1000
  // to 800 and the wires from 300 to 150.
  e->zivoty = 1000;
  e->damage = 0;  // only the contact counts here, not its shots at the wires
  bool heard = false;
  for (int i = 0; i < static_cast<int>(3.0f / kFrame); ++i) {
    world_.Frame(kFrame);
    // Checked on every frame and remembered, because a short sound may have come and gone before
    // the three seconds are over.
    heard = heard || CountNamed("WiresSound") > 0;
  }
  EXPECT_EQ(e->zivoty, 800);
  EXPECT_EQ(w->_Health, 150);
  EXPECT_TRUE(heard);
}

TEST_F(SurvivalScene, AHouseEarnsTenEveryTenSecondsOfUnpausedPlay) {
  Start();
  waves_->_Waves.assign(1, Wave{0, 0, 0, 0, 0, 0, 0});  // no enemies, no wave money
  // Stops the privates still due from the current wave, while the huge timeout below keeps the
  // next wave from starting. The house is then the only source of money.
  waves_->_PrivatesToSpawn = 0;
  waves_->_NextWaveTimeout = 1 << 30;
  SpawnAt("SurvivalHouse", {3.0f, 0.0f, 18.0f});
  vykreslipenize::penize = 0;
  // Stops just short of ten seconds. The 5 paused seconds would carry the timer well past ten if
  // they counted, and the 0.2 s after them bring unpaused play to about 10.1 s, when exactly one
  // payment of 10 is due.
  Run(9.9f);
  EXPECT_EQ(vykreslipenize::penize, 0);
  gamecontrols::paused = true;
  Run(5.0f);
  EXPECT_EQ(vykreslipenize::penize, 0);
  gamecontrols::paused = false;
  Run(0.2f);
  EXPECT_EQ(vykreslipenize::penize, 10);
  EXPECT_GE(CountNamed("GoldBonusEffect"), 1);
}

TEST_F(SurvivalScene, WaveEnemiesWalkToThePlayersSpawnAndStopWhenPausedOrDead) {
  Start();
  fl::SceneObject* enemy = SpawnAt("EnemyPrivate_de", {0.75f, 0.0f, 50.0f});
  Run(0.1f);
  fl::NavAgent* agent = enemy->Get<fl::NavAgent>();
  ASSERT_NE(agent, nullptr);
  const fl::Vec3 goal = world_.Find("allyspawn")->position();
  EXPECT_NEAR(agent->destination().z, goal.z, 0.5f);
  EXPECT_GT(agent->speed(), 0.0f);
  gamecontrols::paused = true;
  // The pause takes effect through a frame, not at the moment the flag changes, so one frame runs
  // before the speed is read. The same holds for resuming.
  world_.Frame(kFrame);
  EXPECT_EQ(agent->speed(), 0.0f);
  gamecontrols::paused = false;
  world_.Frame(kFrame);
  EXPECT_GT(agent->speed(), 0.0f);
}

TEST_F(SurvivalScene, TheInterstitialFollowsTheBannerOfWaveEightByThreeSeconds) {
  Start();
  struct Reach {
    int wave;
    bool shown;
  };
  for (const Reach r : {Reach{4, false}, Reach{8, true}, Reach{9, false}, Reach{15, false},
                        Reach{16, false}, Reach{18, true}}) {
    ads_.shows.clear();
    // Set one below the wave under test, because the banner triggered next announces the wave that
    // follows. The recorded ads are cleared each round so that an earlier one cannot count for
    // this wave.
    waves_->_ActualWave = r.wave - 1;
    waves_->_WaveStarted = false;
    controller_->_SurvivalController->_WaveTextAnimation->TriggerNextWave();
    // The two runs bracket the delay: nothing may show by 2.9 s, and by 3.1 s the ad must be there
    // for waves 8 and 18 and absent for the others.
    Run(2.9f);
    EXPECT_TRUE(ads_.shows.empty()) << "wave " << r.wave;
    Run(0.2f);
    EXPECT_EQ(!ads_.shows.empty(), r.shown) << "wave " << r.wave;
  }
}

struct DefeatCase {
  const char* name;
  int best_before;
  int best_after;
  bool new_best;
};

class Defeat : public SurvivalScene, public ::testing::WithParamInterface<DefeatCase> {
 protected:
  // The banner's parts, found through the banner: a hidden one is still there.
  fl::SceneObject& Part(const char* name) {
    fl::SceneObject* part = world_.Find("BattleScreens/DefeatBanner")->FindChild(name);
    EXPECT_NE(part, nullptr) << name;
    return *part;
  }
  std::string Shown(const char* label) { return Part(label).Get<fl::UiLabel>()->text; }
  bool Active(const char* object) { return Part(object).active_self(); }
};

// With a score of 230 the reward is 23, so money goes from 7 to 30. The best score changes only
// when it is beaten: 229 becomes 230 and is announced as new, while an equal 230 or a higher 500
// stays and shows the ordinary word. The values are checked in memory, in storage and on the
// banner.
TEST_P(Defeat, ADefeatTurnsATenthOfTheScoreIntoMoneyAndKeepsTheBest) {
  const DefeatCase& c = GetParam();
  Start();
  initscript::plmoney = 7;
  initscript::_SurvivalHighscore = c.best_before;
  waves_->_Score = 230;
  // An enemy a step from the defeat line walks over it.
  SpawnAt("EnemyPrivate_de", {0.75f, 0.0f, 14.0f});
  // Long enough for the enemy to cross the line and for the banner to be filled in.
  Run(3.0f);
  ASSERT_EQ(gamecontrols::victory, 2);
  EXPECT_EQ(initscript::plmoney, 30);
  EXPECT_EQ(initscript::_SurvivalHighscore, c.best_after);
  EXPECT_EQ(StoredInt("MoneyKey"), 30);
  EXPECT_EQ(StoredInt("_SurvivalHighscore"), c.best_after);
  EXPECT_EQ(Shown("Score"), "230");
  EXPECT_EQ(Shown("Reward"), "+23");
  EXPECT_EQ(Shown("Highscore"), std::to_string(c.best_after));
  EXPECT_EQ(Active("NewHighscoreWord"), c.new_best);
  EXPECT_EQ(Active("HighscoreWord"), !c.new_best);
  waves_->_Score = 231;  // kills after the defeat do not change what the screen showed
  Run(0.5f);
  EXPECT_EQ(Shown("Score"), "230");
  // The run hands back to the menu, which offers the next run.
  Run(5.0f);
  ASSERT_FALSE(loads_.empty());
  EXPECT_EQ(std::get<int>(loads_.front().scene), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Defeat,
                         ::testing::Values(DefeatCase{"BeatsTheBest", 229, 230, true},
                                           DefeatCase{"EqualsTheBest", 230, 230, false},
                                           DefeatCase{"BelowTheBest", 500, 500, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// An autoplayed run from each side lasts past wave 10 before its defeat.
class SurvivalAutoplay : public SurvivalScene, public ::testing::WithParamInterface<int> {};

TEST_P(SurvivalAutoplay, HoldsOutPastWaveTen) {
  // Seeded before Start so that random draws made while the scene loads also come from the fixed
  // stream and the run can be repeated.
  world_.random().Seed(1);
  Start(GetParam());
  SurvivalAutoplayer player;
  // The defeat's load clears the scene and its controller with it, so the wave is read while
  // the run lasts.
  int reached = 0;
  for (int i = 0; i < static_cast<int>(kLongestRun / kFrame) && loads_.empty(); ++i) {
    reached = waves_->_ActualWave;
    world_.Frame(kFrame);
    player.Play(world_);
  }
  EXPECT_GE(reached, 10);
  // This is a static value, so it can still be read after the run, when waves_ may no longer be
  // used.
  EXPECT_GT(initscript::_SurvivalHighscore, 900);
}

INSTANTIATE_TEST_SUITE_P(Sides, SurvivalAutoplay, ::testing::Values(0, 1),
                         [](const auto& row) { return row.param == 0 ? "US" : "Wehrmacht"; });

}  // namespace
}  // namespace battle_core
