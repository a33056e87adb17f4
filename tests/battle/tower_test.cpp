#include <gtest/gtest.h>

#include <string>

#include "battle/TankTowerAI.h"
#include "platform/core/math.h"
#include "platform/data/instantiate.h"
#include "support_test_world.h"

namespace {

using support_testing::kFrame;

class TowerTest : public support_testing::SupportTest {
 protected:
  TowerTest() {
    // A turret as a level sets it up: its search repeats every 0.5 s from the data.
    UseTempData({{"templates/turret.json",
                  R"({"object": {"children": [{"name": "Turret", "components": [
                      {"type": "TankTowerAI", "fields": {"_SearchRepeatRate": 0.5}}]}]}})"}});
    AddSceneController(false);
  }

  // How closely the turret's forward points at `at`, ignoring height: 1 = straight at it.
  static float Facing(const fl::SceneObject& turret, fl::Vec3 at) {
    fl::Vec3 to = at - turret.position();
    fl::Vec3 forward = turret.forward();
    to.y = forward.y = 0.0f;
    return glm::dot(glm::normalize(to), glm::normalize(forward));
  }
};

// The turret turns to an ally that comes into range later, and holds its aim once the ally is
// out of range again.
TEST_F(TowerTest, TheTurretsRepeatingSearchFollowsAlliesInRange) {
  fl::SceneObject* root = fl::Spawn("turret", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
  fl::SceneObject* turret = root->FindChild("Turret");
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

  fl::SceneObject* root = fl::Spawn("turret", {0.0f, 0.0f, 0.0f}, fl::IdentityRotation());
  fl::SceneObject* dead_turret = root->FindChild("Turret");
  dead_turret->Get<TankTowerAI>()->dead = true;
  fl::SceneObject* bare = world_.CreateObject("BareTurret");
  bare->Add<TankTowerAI>();

  Run(3.0f);
  EXPECT_FLOAT_EQ(fl::AngleBetween(dead_turret->rotation(), fl::IdentityRotation()), 0.0f);
  EXPECT_FLOAT_EQ(fl::AngleBetween(bare->rotation(), fl::IdentityRotation()), 0.0f);
}

}  // namespace
