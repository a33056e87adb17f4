#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../battle/battle_core_world.h"
#include "battle/battle_autoplayer.h"
#include "battle/flagcollision.h"
#include "battle_ui/CamDragScript.h"
#include "game/register_game.h"
#include "platform/components/nav_service.h"
#include "platform/data/validate.h"
#include "platform/nav/nav_world.h"
#include "platform/render/camera_math.h"
#include "platform/scene_physics/camera.h"

namespace battle_core {
namespace {

constexpr int kMissions = 24;
constexpr float kLongestBattle = 900.0f;

std::string SceneName(int mission) {
  return "mission" + std::to_string(mission);
}

class CampaignMissionsTest : public BattleCoreTest {
 protected:
  static void SetUpTestSuite() {
    BattleCoreTest::SetUpTestSuite();
    RegisterGameTypes();
  }

  fl::SceneObject* Only(const std::string& name) {
    const auto found = Named(name);
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? nullptr : found.front();
  }

  // The screen point of `at` with the camera's focus scrolled to `focus_z`.
  fl::Vec3 SeenFrom(float focus_z, fl::Vec3 at) {
    fl::SceneObject* focus = world_.FindWithTag("FocusTag");
    fl::Vec3 p = focus->position();
    p.z = focus_z;
    focus->set_position(p);
    const fl::Camera* camera = fl::Camera::Main(world_);
    const fl::Vec2 screen(fl::Screen::width(), fl::Screen::height());
    return fl::WorldToScreen(camera->View(), at, screen);
  }

  bool OnScreen(fl::Vec3 point) {
    return point.z > 0.0f && point.x >= 0.0f && point.x <= fl::Screen::width() && point.y >= 0.0f &&
           point.y <= fl::Screen::height();
  }
};

// Every mission scene, read as the game loads it: the lane's pieces stand where a battle
// needs them, the camera's scroll shows all of it, and soldiers can walk from one end to the
// other around the belts, houses and wrecks.
TEST_F(CampaignMissionsTest, EveryLaneFitsItsLinesCameraAndNavigation) {
  UseGameData();
  for (int mission = 1; mission <= kMissions; ++mission) {
    SCOPED_TRACE(SceneName(mission));
    ASSERT_TRUE(LoadScene(SceneName(mission)));
    fl::SceneObject* stop = Only("StopLine");
    fl::SceneObject* defeat = Only("DefeatLine");
    fl::SceneObject* victory = Only("VictoryLine");
    fl::SceneObject* spawn = Only("allyspawn");
    ASSERT_TRUE(stop && defeat && victory && spawn);
    const float stop_z = stop->position().z;
    const float defeat_z = defeat->position().z;
    EXPECT_LT(victory->position().z, stop_z);

    const auto flags = world_.FindBehaviours<flagcollision>();
    EXPECT_GE(flags.size(), 3u);
    for (const flagcollision* flag : flags) {
      const float z = flag->object().position().z;
      EXPECT_GT(z, stop_z) << flag->object().name() << " lies past the stop line";
      EXPECT_LT(z, defeat_z) << flag->object().name() << " lies behind the defeat line";
    }

    // Scrolled to either end, the view shows that end's line; every flag can be brought
    // into view to be tapped.
    EXPECT_TRUE(OnScreen(SeenFrom(CamDragScript::kMinFocusZ, victory->position())));
    EXPECT_TRUE(OnScreen(SeenFrom(CamDragScript::kMaxFocusZ, defeat->position())));
    EXPECT_TRUE(OnScreen(SeenFrom(CamDragScript::kMaxFocusZ, spawn->position())));
    for (const flagcollision* flag : flags) {
      const fl::Vec3 at = flag->object().position();
      const float focus = std::clamp(at.z, CamDragScript::kMinFocusZ, CamDragScript::kMaxFocusZ);
      EXPECT_TRUE(OnScreen(SeenFrom(focus, at))) << flag->object().name();
    }

    // Let the obstacles carve the mesh, then ask for a walk to every reinforcement point.
    for (int i = 0; i < 120; ++i) world_.Frame(kFrame);
    fl::NavWorld& nav = world_.Service<fl::NavService>().nav();
    ASSERT_TRUE(nav.Built());
    std::vector<fl::SceneObject*> spawners = Named("EnemySpawner");
    for (fl::SceneObject* second : Named("EnemySpawner2")) spawners.push_back(second);
    ASSERT_FALSE(spawners.empty());
    for (fl::SceneObject* spawner : spawners) {
      const auto agent = nav.AddAgent(spawn->position(), fl::NavAgentParams{});
      ASSERT_TRUE(agent.ok());
      ASSERT_EQ(nav.SetDestination(agent.value, spawner->position()), fl::NavStatus::kOk);
      for (int i = 0; i < 30 && nav.PathPending(agent.value); ++i) nav.Update(kFrame);
      EXPECT_TRUE(nav.HasPath(agent.value)) << spawner->name();
      EXPECT_FALSE(nav.PathIsPartial(agent.value))
          << "no way from allyspawn to " << spawner->name();
      nav.RemoveAgent(agent.value);
    }
  }
}

TEST_F(CampaignMissionsTest, TheDataFolderPassesTheValidator) {
  const fl::LoadErrors errors = fl::ValidateDataFolder(
      std::filesystem::path(FL_SOURCE_DIR) / "data", fl::RegisterSceneRenderAssets);
  for (const auto& e : errors) ADD_FAILURE() << e.Describe();
}

// A sample of the campaign from both sides: under the autoplayer each battle comes to an end,
// won or lost, and is counted. The whole campaign over many seeds is scripts/balance's sweep.
struct Sample {
  int mission;
  int side;
};

class CampaignAutoplayTest : public CampaignMissionsTest,
                             public ::testing::WithParamInterface<Sample> {};

TEST_P(CampaignAutoplayTest, TheBattleEnds) {
  const Sample& s = GetParam();
  UseGameData();
  initscript::fraction = s.side;
  initscript::playinglevel = s.mission;
  world_.random().Seed(7);
  ASSERT_TRUE(LoadScene(SceneName(s.mission)));
  BattleAutoplayer player;
  for (int i = 0; i < static_cast<int>(kLongestBattle / kFrame) && loads_.empty(); ++i) {
    world_.Frame(kFrame);
    player.Play(world_);
  }
  ASSERT_FALSE(loads_.empty()) << "still fighting after " << kLongestBattle << " s";
  EXPECT_NE(gamecontrols::victory, 0);
  EXPECT_EQ(initscript::playedlvls, 1);
}

INSTANTIATE_TEST_SUITE_P(Missions, CampaignAutoplayTest,
                         ::testing::Values(Sample{2, 1}, Sample{6, 0}, Sample{9, 1}, Sample{12, 0},
                                           Sample{15, 1}, Sample{18, 0}, Sample{21, 1},
                                           Sample{24, 0}),
                         [](const auto& row) {
                           return "Mission" + std::to_string(row.param.mission) +
                                  (row.param.side == 0 ? "US" : "Wehrmacht");
                         });

}  // namespace
}  // namespace battle_core
