/*
 * Spawns aircraft, bombs, explosions and tank shells from the game's templates and checks their
 * flight, timing, targets and damage frame by frame. An aircraft drops bombs as it flies, a bomb
 * turns into its side's explosion at the ground, and the explosion's tag decides which units it
 * wounds. The pause flag, the side and the survival mode are shared state, so tests set them for
 * each case. Objects that may vanish are held by Ref, which turns false once they are gone;
 * destroyed objects get a frame or more to leave before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/PropellerScript.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "platform/components/audio_source.h"
#include "platform/components/vertex_animation.h"
#include "platform/core/math.h"
#include "platform/data/instantiate.h"
#include "platform/scene_physics/box_collider.h"
#include "state/initscript.h"
#include "support_test_world.h"

namespace {

using support_testing::kFrame;

class AirSupportTest : public support_testing::SupportTest {
 protected:
  AirSupportTest() {
    UseGameData();
    AddSceneController(false);
  }

  // Looks at root objects alone and skips those already marked for destruction, so a count means
  // live objects and never includes children.
  std::vector<fl::SceneObject*> Named(const std::string& name) const {
    std::vector<fl::SceneObject*> out;
    for (fl::SceneObject* r : world_.roots()) {
      if (r->name() == name && !r->destroying()) out.push_back(r);
    }
    return out;
  }
};

// The template is the same in both cases, so the height must come from initscript::fraction and
// not from the aircraft's name.
TEST_F(AirSupportTest, TheAircraftFliesAtTheSidesHeightAlongItsRootsForward) {
  const struct {
    int fraction;
    float height;
  } cases[] = {{0, 3.2f}, {1, 3.05f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    initscript::fraction = c.fraction;
    fl::SceneObject* root = fl::Spawn("AircraftGER", {4.0f, 0.0f, 20.0f}, fl::IdentityRotation());
    ASSERT_NE(root, nullptr);
    fl::SceneObject* plane = root->FindChild("Plane");
    ASSERT_NE(plane, nullptr);
    EXPECT_FLOAT_EQ(plane->position().y, c.height) << "whichever side the aircraft belongs to";

    Run(1.0f);
    // Identity rotation faces along +z; from 20 to 23 in one second is a speed of 3.
    EXPECT_NEAR(plane->position().z, 23.0f, 0.05f);
    EXPECT_NEAR(plane->position().x, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(plane->position().y, c.height);
    world_.Destroy(root);
    world_.Frame(kFrame);
  }
}

TEST_F(AirSupportTest, BombsFallEveryBombtimeUntilTheAircraftLeavesAfterSixteenSeconds) {
  const fl::Ref<fl::SceneObject> root =
      fl::Spawn("AircraftUS", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
  // Bombs explode while the count goes on. Raw pointers could match a later bomb created at a
  // freed address, which would then be missed.
  std::vector<fl::Ref<fl::SceneObject>> seen;
  float first_bomb = -1.0f;
  float t = 0.0f;
  // The loop normally ends when the aircraft removes itself; the 20 s limit keeps a failure from
  // hanging the test.
  while (root && t < 20.0f) {
    world_.Frame(kFrame);
    t += kFrame;
    for (fl::SceneObject* bomb : Named("AllyBomb")) {
      if (std::find(seen.begin(), seen.end(), fl::Ref<fl::SceneObject>(bomb)) != seen.end())
        continue;
      seen.emplace_back(bomb);
      if (first_bomb < 0.0f) first_bomb = t;
    }
  }
  const int bombs = static_cast<int>(seen.size());
  EXPECT_NEAR(t, 16.0f, 2.5f * kFrame);
  EXPECT_GE(first_bomb, 1.6f);
  EXPECT_LE(first_bomb, 2.2f + 2.0f * kFrame);
  EXPECT_GE(bombs, 7);
  EXPECT_LE(bombs, 10);
}

TEST_F(AirSupportTest, BombsAccelerateAndExplodeWithTheirSidesTag) {
  const struct {
    const char* bomb;
    const char* explosion;
    const char* tag;
  } cases[] = {{"AllyBomb", "Exploze", "exploze"}, {"EnemyBomb", "EnemyExploze", "enemyexploze"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bomb);
    const fl::Ref<fl::SceneObject> bomb =
        fl::Spawn(c.bomb, {2.0f, 3.2f, 30.0f}, fl::IdentityRotation());
    world_.Frame(kFrame);  // the first frame only begins its moments
    std::vector<float> heights;
    // Heights are taken before each frame, so the last one is where the bomb was just before it
    // exploded. The limit of 2000 makes a bomb that never lands fail below instead of looping
    // forever.
    while (bomb && heights.size() < 2000) {
      heights.push_back(bomb->position().y);
      world_.Frame(kFrame);
    }
    ASSERT_FALSE(bomb) << "the bomb reaches the ground";
    // Also guards the indexing below, which needs at least three heights.
    ASSERT_GT(heights.size(), 10u);
    EXPECT_LT(heights.back(), 0.2f);
    const float early = heights[1] - heights[2];
    const float late = heights[heights.size() - 2] - heights.back();
    EXPECT_GT(late, 5.0f * early) << "each frame falls farther than the last";

    const std::vector<fl::SceneObject*> explosions = Named(c.explosion);
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0]->tag(), c.tag);
    EXPECT_FLOAT_EQ(explosions[0]->position().x, 2.0f);
    EXPECT_FLOAT_EQ(explosions[0]->position().z, 30.0f);
    world_.Destroy(explosions[0]);
    world_.Frame(kFrame);
  }
}

TEST_F(AirSupportTest, ABombBelowTheGroundExplodesOnItsFirstUnpausedFrame) {
  gamecontrols::paused = true;
  const fl::Ref<fl::SceneObject> bomb =
      fl::Spawn("AllyBomb", {0.0f, 0.05f, 0.0f}, fl::IdentityRotation());
  // Far longer than the bomb needs to explode at this height, so its survival shows that the pause
  // holds it.
  Run(1.0f);
  EXPECT_TRUE(bomb);
  EXPECT_TRUE(Named("Exploze").empty());
  gamecontrols::paused = false;
  world_.Frame(kFrame);
  world_.Frame(kFrame);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(Named("Exploze").size(), 1u);
}

// The aircraft's clock is followed across a pause: 1 s before it and one frame plus 14.8 s after
// it stay under 16 s, and a further 0.3 s passes it. The 30 s in between would have ended the
// flight long before if they counted.
TEST_F(AirSupportTest, APauseFreezesAircraftPropellersAndBombsAndTheirTimers) {
  const fl::Ref<fl::SceneObject> root =
      fl::Spawn("AircraftUS", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
  fl::SceneObject* plane = root->FindChild("Plane");
  fl::SceneObject* propeller = plane->FindChild("Body/Propeller");
  ASSERT_NE(propeller, nullptr);
  const fl::Ref<fl::SceneObject> bomb =
      fl::Spawn("AllyBomb", {5.0f, 3.0f, 5.0f}, fl::IdentityRotation());
  Run(1.0f);
  // The aircraft drops nothing before 1.6 s, so at this point the bombs are just those spawned by
  // the test.
  const int bombs_before = static_cast<int>(Named("AllyBomb").size());

  gamecontrols::paused = true;
  const fl::Vec3 plane_at = plane->position();
  const fl::Quat spin = propeller->rotation();
  const fl::Vec3 bomb_at = bomb->position();
  Run(30.0f);
  EXPECT_EQ(plane->position(), plane_at);
  EXPECT_EQ(propeller->rotation(), spin);
  EXPECT_EQ(bomb->position(), bomb_at);
  EXPECT_EQ(static_cast<int>(Named("AllyBomb").size()), bombs_before) << "no bomb dropped";
  EXPECT_TRUE(root) << "the 16 s do not run during a pause";

  gamecontrols::paused = false;
  // A single frame is measured because the propeller makes a full turn in 360 / 1500 = 0.24 s;
  // after a longer run the angle could be back near zero.
  world_.Frame(kFrame);
  EXPECT_GT(fl::AngleBetween(propeller->rotation(), spin), 10.0f) << "spins 1500 degrees a second";
  Run(14.8f);
  EXPECT_TRUE(root);
  Run(0.3f);
  EXPECT_FALSE(root);
}

// Brackets the removal between 0.05 s and 0.15 s. The collider is looked up afresh each time,
// since an earlier pointer would dangle once it is removed.
TEST_F(AirSupportTest, AnExplosionsDamageVolumeGoesAfterATenthOfASecondTheBlastStays) {
  const fl::Ref<fl::SceneObject> explosion =
      fl::Spawn("Exploze", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
  EXPECT_NE(explosion->Get<fl::BoxCollider>(), nullptr);
  Run(0.05f);
  EXPECT_NE(explosion->Get<fl::BoxCollider>(), nullptr);
  Run(0.1f);
  EXPECT_EQ(explosion->Get<fl::BoxCollider>(), nullptr);
  EXPECT_TRUE(explosion);
}

TEST_F(AirSupportTest, TimedObjectsRemoveThemselves) {
  const struct {
    const char* name;
    float lifetime;
  } cases[] = {{"Exploze", 3.0f},
               {"ExplosionEffect", 3.0f},
               {"GoldBonusEffect", 1.5f},
               {"AllyTankShell", 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fl::Ref<fl::SceneObject> o =
        fl::Spawn(c.name, {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
    // Each lifetime is bracketed by 0.1 s on both sides: an effect of 1.5 s must exist at 1.4 s
    // and be gone at 1.6 s.
    Run(c.lifetime - 0.1f);
    EXPECT_TRUE(o);
    Run(0.2f);
    EXPECT_FALSE(o);
  }
}

// A shot lands on the closest unit of its target side within 12, else where it was spawned.
TEST_F(AirSupportTest, ShotsJumpOntoTheClosestEnemyInRange) {
  struct Unit {
    const char* tag;
    fl::Vec3 at;
  };
  // The range includes 12 itself, and equal distances go to the unit created first. In the last
  // case an enemy stands nearer than the ally, which shows that the side is filtered before
  // distances are compared.
  const struct {
    const char* label;
    const char* shell;
    std::vector<Unit> units;
    fl::Vec3 lands;
  } cases[] = {
      {"nobody", "AllyTankShell", {}, {0, 0, 0}},
      {"closest of two", "AllyTankShell", {{"enemy", {0, 0, 9}}, {"enemy", {0, 0, 5}}}, {0, 0, 5}},
      {"exactly 12", "AllyTankShell", {{"enemy", {12, 0, 0}}}, {12, 0, 0}},
      {"beyond 12", "AllyTankShell", {{"enemy", {12.5f, 0, 0}}}, {0, 0, 0}},
      {"allies are not targets", "AllyTankShell", {{"ally", {1, 0, 0}}}, {0, 0, 0}},
      {"a tie keeps the first",
       "AllyTankShell",
       {{"enemy", {0, 0, 4}}, {"enemy", {4, 0, 0}}},
       {0, 0, 4}},
      {"enemy shells hit allies",
       "EnemyTankShell",
       {{"enemy", {1, 0, 0}}, {"ally", {3, 0, 0}}},
       {3, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<fl::SceneObject*> units;
    for (const Unit& u : c.units) {
      // The units exist before the shot is spawned, because it picks its target by its first
      // frame. They have no collider or AI; the tag and position are all the search needs.
      fl::SceneObject* o = world_.CreateObject("Unit");
      o->set_tag(u.tag);
      o->set_position(u.at);
      units.push_back(o);
    }
    const fl::Ref<fl::SceneObject> shot =
        fl::Spawn(c.shell, {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
    world_.Frame(kFrame);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->position(), c.lands);
    Run(1.05f);
    EXPECT_FALSE(shot) << "gone after 1 s";
    // Units left standing would be candidates for the next case's shot.
    for (fl::SceneObject* o : units) world_.Destroy(o);
    world_.Frame(kFrame);
  }
}

// Each side's explosions wound only the other side's units, through the units' contact rules.
TEST_F(AirSupportTest, ExplosionsWoundTheOtherSideOnly) {
  const struct {
    const char* explosion;
    bool enemy_hurt;
    bool ally_hurt;
  } cases[] = {{"Exploze", true, false},
               {"AllyTankShell", true, false},
               {"EnemyExploze", false, true},
               {"EnemyTankShell", false, true},
               {"SurvivalTankShell", false, false}};  // a survival shell, in a campaign
  for (const auto& c : cases) {
    SCOPED_TRACE(c.explosion);
    fl::SceneObject* enemy_body = world_.CreateObject("Enemy");
    enemy_body->set_tag("enemy");
    // Both units stand close to the origin, 1 and 0.5 away, so an explosion there reaches either
    // one and the side alone decides who is hurt. A shell first jumps onto its target, which is
    // still just 1.5 from the other unit.
    enemy_body->set_position({1.0f, 0.0f, 0.0f});
    enemy_body->Add<fl::BoxCollider>();
    auto* enemy = enemy_body->Add<enemyAI>();
    fl::SceneObject* ally_body = world_.CreateObject("Ally");
    ally_body->set_tag("ally");
    ally_body->set_position({-0.5f, 0.0f, 0.0f});
    ally_body->Add<fl::BoxCollider>();
    auto* ally = ally_body->Add<allyAI>();
    // Health is read after a frame, so that whatever the units set up at their start is already in
    // the figures.
    world_.Frame(kFrame);
    const int enemy_health = enemy->zivoty;
    const int ally_health = ally->zivoty;

    fl::Spawn(c.explosion, {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
    // Outlasts an explosion's damage volume, which goes after a tenth of a second.
    Run(0.3f);
    // A wounded unit is recognised by the loss of its side's tag; for the spared one both tag and
    // health must be unchanged.
    EXPECT_EQ(enemy_body->tag(), c.enemy_hurt ? "Untagged" : "enemy");
    EXPECT_EQ(ally_body->tag(), c.ally_hurt ? "Untagged" : "ally");
    if (!c.enemy_hurt) {
      EXPECT_EQ(enemy->zivoty, enemy_health);
    }
    if (!c.ally_hurt) {
      EXPECT_EQ(ally->zivoty, ally_health);
    }
    world_.Destroy(enemy_body);
    world_.Destroy(ally_body);
    // Lets the explosion's 3 s run out, so that nothing of it remains beside the next case's
    // units.
    Run(3.5f);
  }
}

// In survival a tap shoots an aircraft down; in a campaign, or while paused, a tap does nothing.
TEST_F(AirSupportTest, ATapShootsAnAircraftDownOnlyInSurvival) {
  const struct {
    bool survival;
    bool paused;
    bool downed;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.survival) + "/" + std::to_string(c.paused));
    GameController::_I->_IsSurvivalMode = c.survival;
    fl::SceneObject* root =
        fl::Spawn("EnemyAircraftGER", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
    const fl::Ref<fl::SceneObject> plane = root->FindChild("Plane");
    world_.Frame(kFrame);
    // Paused after the first frame, so the aircraft has already started and the pause alone can
    // make the tap fail.
    gamecontrols::paused = c.paused;
    plane->Get<PropellerScript>()->Tapped();
    world_.Frame(kFrame);
    EXPECT_EQ(!plane, c.downed);
    EXPECT_EQ(Named("ExplosionEffect").size(), c.downed ? 1u : 0u);
    gamecontrols::paused = false;
    // Found by name because root may no longer be valid once its plane has been shot down.
    for (fl::SceneObject* r : world_.roots()) {
      if (r->name() == "EnemyAircraftGER" || r->name() == "ExplosionEffect") world_.Destroy(r);
    }
    world_.Frame(kFrame);
  }
}

// The battle's pause also holds vertex-animated meshes on their frame.
class PauseFreezeTest : public support_testing::SupportTest {
 protected:
  PauseFreezeTest() {
    // At 30 frames a second the 600 frames last 20 s, while the test runs 4 s, so the frame number
    // cannot wrap round and confuse the comparisons.
    UseTempData({{"templates/waving.json",
                  R"({"object": {"components": [{"type": "VertexAnimation",
                      "fields": {"sequence": "wave", "frameCount": 600, "framesPerSecond": 30}}]}})"}});
  }
};

TEST_F(PauseFreezeTest, VertexAnimationsHoldTheirFrameWhileTheBattleIsPaused) {
  auto* controls = world_.CreateObject("GamemanagerMISSION")->Add<gamecontrols>();
  auto* mesh =
      fl::Spawn("waving", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation())->Get<fl::VertexAnimation>();
  Run(1.0f);
  const int before = mesh->CurrentFrame();
  EXPECT_GT(before, 0);

  // Goes through the battle's own pause and continue calls instead of setting the flag. Without
  // the hold, 2 s would move the mesh on by about 60 frames.
  controls->PauseGame();
  Run(2.0f);
  EXPECT_EQ(mesh->CurrentFrame(), before);

  controls->ContinueGame();
  Run(1.0f);
  EXPECT_GT(mesh->CurrentFrame(), before);
}

}  // namespace
