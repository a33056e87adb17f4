#include <gtest/gtest.h>

#include <string>

#include "battle/TankTowerAI.h"
#include "battle/enemyAI.h"
#include "platform/core/math.h"
#include "platform/data/instantiate.h"
#include "state/initscript.h"
#include "support_test_world.h"

namespace {

using support_testing::kFrame;

class TowerTest : public support_testing::SupportTest {
 protected:
  TowerTest() {
    UseGameData();
    AddSceneController(false);
  }

  fl::SceneObject* RootNamed(const std::string& name) const {
    for (fl::SceneObject* r : world_.roots()) {
      if (r->name() == name && !r->destroying()) return r;
    }
    return nullptr;
  }

  // How closely the turret's forward points at `at`, ignoring height: 1 = straight at it.
  static float Facing(const fl::SceneObject& turret, fl::Vec3 at) {
    fl::Vec3 to = at - turret.position();
    fl::Vec3 forward = turret.forward();
    to.y = forward.y = 0.0f;
    return glm::dot(glm::normalize(to), glm::normalize(forward));
  }
};

TEST_F(TowerTest, ATowerBringsAGuardOnItsDeckAndATurretOfTheOpposingSide) {
  const struct {
    int fraction;
    const char* guard;
    const char* turret;
  } cases[] = {{0, "de_guard", "TowerTurretGER"}, {1, "us_guard", "TowerTurretUS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    initscript::fraction = c.fraction;
    fl::SceneObject* tower = fl::Spawn("Tower", {6.0f, 0.0f, 40.0f}, fl::IdentityRotation());
    ASSERT_NE(tower, nullptr);
    world_.Frame(kFrame);

    fl::SceneObject* guard = RootNamed(c.guard);
    ASSERT_NE(guard, nullptr);
    EXPECT_NEAR(guard->position().y, 3.26f, 1e-4f) << "on the deck";
    ASSERT_NE(guard->Get<enemyAI>(), nullptr);
    EXPECT_TRUE(guard->Get<enemyAI>()->StrazNaVezi);
    EXPECT_NE(RootNamed(c.turret), nullptr);
    EXPECT_EQ(tower->FindChild("Guard"), nullptr) << "placeholders remove themselves";
    EXPECT_EQ(tower->FindChild("Turret"), nullptr);
    for (fl::SceneObject* r : world_.roots()) {
      if (r != &GameController::_I->object()) world_.Destroy(r);
    }
    world_.Frame(kFrame);
  }
}

// The turret template starts its search twice a second; it turns to an ally that comes into
// range later, and holds its aim once the ally is out of range again.
TEST_F(TowerTest, TheTurretsRepeatingSearchFollowsAlliesInRange) {
  fl::SceneObject* root = fl::Spawn("TowerTurretGER", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
  fl::SceneObject* turret = root->FindChild("Hull/Turret");
  ASSERT_NE(turret, nullptr);
  fl::SceneObject* ally = world_.CreateObject("Ally");
  ally->set_tag("ally");
  ally->set_position({-20.0f, 0.0f, 0.0f});

  Run(3.0f);
  const fl::Quat rest = turret->rotation();
  EXPECT_FLOAT_EQ(fl::AngleBetween(rest, fl::IdentityRotation()), 0.0f) << "nobody in range";

  ally->set_position({-6.0f, 0.0f, 0.0f});
  Run(3.0f);
  EXPECT_GT(Facing(*turret, ally->position()), 0.99f);

  ally->set_position({8.9f, 0.0f, 0.0f});
  Run(3.0f);
  EXPECT_GT(Facing(*turret, ally->position()), 0.99f) << "follows within sight range 9";

  ally->set_position({0.0f, 0.0f, 12.0f});
  Run(0.6f);
  const fl::Quat held = turret->rotation();
  Run(2.0f);
  EXPECT_FLOAT_EQ(fl::AngleBetween(turret->rotation(), held), 0.0f)
      << "out of range: it stops turning";
}

TEST_F(TowerTest, ADeadTurretOrOneWithoutARepeatingSearchStaysStill) {
  fl::SceneObject* ally = world_.CreateObject("Ally");
  ally->set_tag("ally");
  ally->set_position({3.0f, 0.0f, 0.0f});

  fl::SceneObject* root = fl::Spawn("TowerTurretUS", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
  fl::SceneObject* dead_turret = root->FindChild("Hull/Turret");
  dead_turret->Get<TankTowerAI>()->dead = true;
  fl::SceneObject* bare = world_.CreateObject("BareTurret");
  bare->Add<TankTowerAI>();

  Run(3.0f);
  EXPECT_FLOAT_EQ(fl::AngleBetween(dead_turret->rotation(), fl::IdentityRotation()), 0.0f);
  EXPECT_FLOAT_EQ(fl::AngleBetween(bare->rotation(), fl::IdentityRotation()), 0.0f);
}

}  // namespace
