/*
 * Walks navigation agents over a flat floor in a real World and checks where their objects end up.
 * The fixture lays the floor, and its helpers add agents and a wall. A test either builds the mesh
 * through NavService or leaves that to the frame, then sets a destination or moves the object,
 * steps frames and reads back position, velocity or facing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/components/nav_agent.h"
#include "platform/components/nav_obstacle.h"
#include "platform/components/nav_service.h"
#include "platform/components/nav_surface.h"
#include "platform/core/world.h"

namespace fl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A 30 x 12 m floor with its top at y = 0; agents walk from x = -10 to x = +10.
class NavComponentsTest : public ::testing::Test {
 protected:
  // The box is centred on its object, so a height of 1 at y = -0.5 puts the top at 0.
  void SetUp() override {
    SceneObject* ground = world_.CreateObject("Ground");
    ground->set_position({0.0f, -0.5f, 0.0f});
    ground->Add<NavSurface>()->set_size({30.0f, 1.0f, 12.0f});
  }

  NavAgent* AddAgent(Vec3 at) {
    SceneObject* unit = world_.CreateObject("Unit");
    unit->set_position(at);
    return unit->Add<NavAgent>();
  }

  // The box covers x from -1 to 1 and z from -3 to 3. The floor reaches z = -6 and 6, which leaves
  // a 3 m passage at either end.
  SceneObject* AddWall() {
    SceneObject* wall = world_.CreateObject("Wall");
    wall->set_position({0.0f, 1.0f, 0.0f});
    wall->Add<NavObstacle>()->set_box({2.0f, 2.0f, 6.0f});
    return wall;
  }

  // Tests the object's origin alone, ignoring height and the agent's width; standing exactly on a
  // face does not count as inside.
  static bool InsideWall(Vec3 p) { return std::abs(p.x) < 1.0f && std::abs(p.z) < 3.0f; }

  // Runs frames until the agent arrives (or `seconds` pass); false when it entered the wall.
  bool WalkAvoidingWall(NavAgent& agent, float seconds, bool wall_present) {
    for (float t = 0.0f; t < seconds && !agent.Reached(); t += kFrame) {
      world_.Frame(kFrame);
      if (wall_present && InsideWall(agent.object().position())) return false;
    }
    // Running out of time also returns true, so callers must check Reached separately.
    return true;
  }

  World world_;
};

TEST_F(NavComponentsTest, AgentWalksItsObjectAroundAnObstacleToTheGoal) {
  AddWall();
  NavAgent* agent = AddAgent({-10.0f, 0.0f, 0.0f});
  ASSERT_EQ(world_.Service<NavService>().Build(), NavStatus::kOk);
  agent->SetDestination({10.0f, 0.0f, 0.0f});

  bool faced_motion = false;
  for (float t = 0.0f; t < 20.0f && !agent->Reached(); t += kFrame) {
    world_.Frame(kFrame);
    const Vec3 p = agent->object().position();
    ASSERT_FALSE(InsideWall(p)) << "at " << p.x << ", " << p.z;
    const Vec3 v = agent->velocity();
    // The speed limit keeps normalize away from near-zero vectors, and 0.9 allows about 26 degrees
    // between facing and motion. One such frame is enough.
    if (glm::length(v) > 1.0f && glm::dot(agent->object().forward(), glm::normalize(v)) > 0.9f) {
      faced_motion = true;
    }
  }
  EXPECT_TRUE(agent->Reached());
  EXPECT_NEAR(agent->object().position().x, 10.0f, 0.5f);
  EXPECT_NEAR(agent->object().position().y, 0.0f, 0.3f);
  EXPECT_TRUE(faced_motion);
}

TEST_F(NavComponentsTest, AgentReroutesWhenAnObstacleAppearsOnItsPath) {
  NavAgent* agent = AddAgent({-10.0f, 0.0f, 0.0f});
  world_.Service<NavService>().Build();
  agent->SetDestination({10.0f, 0.0f, 0.0f});
  for (int i = 0; i < 30; ++i) world_.Frame(kFrame);
  // The agent must still be well short of the wall's near face at x = -1, so that the wall appears
  // ahead of it.
  ASSERT_LT(agent->object().position().x, -5.0f);

  // Build is not called again; the running frames have to take up the new obstacle and change the
  // path.
  AddWall();
  EXPECT_TRUE(WalkAvoidingWall(*agent, 20.0f, true));
  EXPECT_TRUE(agent->Reached());
  EXPECT_NEAR(agent->object().position().x, 10.0f, 0.5f);
}

TEST_F(NavComponentsTest, DisabledObstacleStopsBlockingAndReenabledOneBlocksWhereItStands) {
  SceneObject* wall = AddWall();
  wall->set_position({-20.0f, 1.0f, 0.0f});  // off the floor: blocks nothing
  NavAgent* agent = AddAgent({-10.0f, 0.0f, 0.0f});
  world_.Service<NavService>().Build();
  // The wall moves while disabled, so enabling it must block the new place and not the one where
  // it was last active.
  wall->Get<NavObstacle>()->set_enabled(false);
  wall->set_position({0.0f, 1.0f, 0.0f});
  wall->Get<NavObstacle>()->set_enabled(true);
  agent->SetDestination({10.0f, 0.0f, 0.0f});
  EXPECT_TRUE(WalkAvoidingWall(*agent, 20.0f, true));
  EXPECT_TRUE(agent->Reached());
}

TEST_F(NavComponentsTest, StoppingTheAgentLeavesTheObjectWhereItStands) {
  struct Case {
    const char* name;
    void (*stop)(NavAgent&);
  };
  const Case cases[] = {
      {"destroyed agent", [](NavAgent& a) { a.world().Destroy(&a); }},
      {"disabled agent", [](NavAgent& a) { a.set_enabled(false); }},
      {"speed 0.0001",
       [](NavAgent& a) {
         // At this speed two seconds cover 0.0002 m, far below the 0.01 m tolerance. The velocity
         // is zeroed as well, so no earlier motion carries on.
         a.SetSpeed(0.0001f);
         a.SetVelocity(Vec3(0.0f));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavAgent* agent = AddAgent({-10.0f, 0.0f, 4.0f});
    // Taken before the stop, because in the first case the agent is destroyed and can no longer be
    // asked for its object.
    SceneObject& unit = agent->object();
    world_.Service<NavService>().Build();
    agent->SetDestination({10.0f, 0.0f, 4.0f});
    for (int i = 0; i < 60; ++i) world_.Frame(kFrame);
    c.stop(*agent);
    world_.Frame(kFrame);
    const Vec3 stopped = unit.position();
    // Shows that the agent had really walked over 1 m, so a unit that never started cannot pass.
    EXPECT_GT(stopped.x, -9.0f);
    for (int i = 0; i < 120; ++i) world_.Frame(kFrame);
    EXPECT_NEAR(unit.position().x, stopped.x, 0.01f);
    // Clears the unit away, with a frame to complete the removal, before the next case starts from
    // the same spot.
    world_.Destroy(&unit);
    world_.Frame(kFrame);
  }
}

TEST_F(NavComponentsTest, ObjectMovedByCodeTakesItsAgentAlong) {
  NavAgent* agent = AddAgent({-10.0f, 0.0f, 0.0f});
  world_.Service<NavService>().Build();
  world_.Frame(kFrame);
  agent->object().set_position({5.0f, 0.0f, 2.0f});
  // This frame must not pull the object back to where the agent stood before the move.
  world_.Frame(kFrame);
  EXPECT_NEAR(agent->object().position().x, 5.0f, 0.05f);
  EXPECT_NEAR(agent->object().position().z, 2.0f, 0.05f);
}

TEST_F(NavComponentsTest, AgentSettingsMadeBeforeTheMeshExistApplyOnceItIsBuilt) {
  NavAgent* agent = AddAgent({-10.0f, 0.0f, 0.0f});
  agent->SetSpeed(1.0f);
  agent->SetDestination({10.0f, 0.0f, 0.0f});
  EXPECT_FALSE(agent->OnMesh());  // the mesh is built at the frame's navigation step
  for (int i = 0; i < 120; ++i) world_.Frame(kFrame);
  EXPECT_TRUE(agent->OnMesh());
  EXPECT_NEAR(agent->object().position().x, -8.0f, 0.3f);  // 2 s at 1 m/s
  // Of the 20 m path about 2 m are walked, which leaves about 18; the bound gives 1 m of slack.
  EXPECT_GT(agent->RemainingDistance(), 17.0f);
}

}  // namespace
}  // namespace fl

namespace fl {
namespace {

TEST_F(NavComponentsTest, AFacingSetByGameCodeStaysWhileTheAgentStands) {
  NavAgent* agent = AddAgent({-10.0f, 0.0f, 0.0f});
  world_.Service<NavService>().Build();
  world_.Frame(kFrame);
  agent->object().set_euler_angles({0.0f, 90.0f, 0.0f});  // turn toward a target
  // No destination is set, so nothing but the agent's own update could turn the object back during
  // these frames.
  for (int i = 0; i < 10; ++i) world_.Frame(kFrame);
  EXPECT_NEAR(agent->object().euler_angles().y, 90.0f, 0.5f);
}

}  // namespace
}  // namespace fl
