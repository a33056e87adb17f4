/*
 * Checks that obstacles added at run time shape the paths agents take. Walls are placed before or
 * during a walk, frames are stepped, and the agent's position shows whether it went round, stopped
 * short or was pushed aside. The wall tests also look at the position after every frame, since a
 * correct end point alone would not reveal a walk through the wall. The last tests cover refused
 * requests and the obstacle limit.
 */
#include "nav_fixture.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace fl::test {
namespace {

// A wall from the left edge to x = 8.5 at z = 20, leaving a 3.5 m gap on the right.
bool InWall(glm::vec3 p) {
  // The second box vector holds half extents: 4.25 around x = 4.25 spans 0 to 8.5, and 0.25 is
  // half the thickness.
  return p.x < 8.5f && std::abs(p.z - 20.0f) < 0.25f;
}

struct WallShape {
  const char* name;
  NavBox box;
};

// NavWorldTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class NavWallTest : public NavWorldTest, public testing::WithParamInterface<WallShape> {};

TEST_P(NavWallTest, AgentWalksAroundTheWallToItsGoal) {
  Build();
  ASSERT_TRUE(world.AddObstacle(GetParam().box).ok());
  const NavAgentId agent = Walker({3, 0, 5});
  world.SetDestination(agent, {3, 0, 35});
  bool crossedInGap = false;
  Run(40.0f, [&] {
    const glm::vec3 p = world.Position(agent);
    // A failed ASSERT leaves only this callback, so the frames after it still run.
    ASSERT_FALSE(InWall(p)) << "inside the wall at " << p.x << " " << p.z;
    // The band around the wall is 0.6 m deep, so an agent would have to move faster than 36 m/s to
    // cross it between two frames unseen.
    if (std::abs(p.z - 20.0f) < 0.3f) crossedInGap |= p.x > 8.5f;
  });
  EXPECT_TRUE(crossedInGap);
  EXPECT_TRUE(world.Reached(agent));
  EXPECT_LT(glm::distance(world.Position(agent), glm::vec3(3, 0, 35)), 0.3f);
}

// The same footprint, once straight and once as a box turned a quarter (yaw +90 takes +z to +x).
INSTANTIATE_TEST_SUITE_P(
    Shapes, NavWallTest,
    testing::Values(WallShape{"Straight", NavBox{{4.25f, 0, 20}, {4.25f, 1, 0.25f}, 0.0f}},
                    WallShape{"TurnedQuarter", NavBox{{4.25f, 0, 20}, {0.25f, 1, 4.25f}, 90.0f}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NavWorldTest, ObstacleAppearingAcrossThePathMakesTheAgentReroute) {
  Build();
  const NavAgentId agent = Walker({3, 0, 5});
  world.SetDestination(agent, {3, 0, 35});
  Run(2.0f);
  // The wall must appear ahead of the agent, otherwise no reroute would be needed and the test
  // would prove nothing.
  ASSERT_LT(world.Position(agent).z, 15.0f);
  ASSERT_TRUE(world.AddObstacle(NavBox{{4.25f, 0, 20}, {4.25f, 1, 0.25f}, 0.0f}).ok());
  bool crossedInGap = false;
  Run(40.0f, [&] {
    const glm::vec3 p = world.Position(agent);
    ASSERT_FALSE(InWall(p)) << "inside the wall at " << p.x << " " << p.z;
    if (std::abs(p.z - 20.0f) < 0.3f) crossedInGap |= p.x > 8.5f;
  });
  EXPECT_TRUE(world.ObstaclesUpToDate());
  EXPECT_TRUE(crossedInGap);
  EXPECT_TRUE(world.Reached(agent));
}

// A wall across the whole strip blocks only while it is enabled and present.
TEST_F(NavWorldTest, OnlyEnabledObstaclesBlock) {
  struct Case {
    const char* name;
    bool enabledAtStart;
    // Runs once the wall has been in place for a few frames; null leaves the wall as it was added.
    void (*change)(NavWorld&, NavObstacleId);
    bool blocked;
  };
  const Case cases[] = {
      {"Enabled", true, nullptr, true},
      {"AddedDisabled", false, nullptr, false},
      {"Disabled", true, [](NavWorld& w, NavObstacleId id) { w.SetObstacleEnabled(id, false); },
       false},
      {"EnabledLater", false, [](NavWorld& w, NavObstacleId id) { w.SetObstacleEnabled(id, true); },
       true},
      {"Removed", true, [](NavWorld& w, NavObstacleId id) { w.RemoveObstacle(id); }, false},
  };
  for (const Case& c : cases) {
    // Rebuilding drops the wall and agent of the previous case, so the cases do not affect each
    // other.
    Build();
    // A half width of 7 around x = 6 reaches from -1 to 13, past both edges of the strip, so no
    // gap is left.
    const auto wall = world.AddObstacle(NavBox{{6, 0, 20}, {7, 1, 0.25f}, 0.0f}, c.enabledAtStart);
    ASSERT_TRUE(wall.ok()) << c.name;
    Run(0.2f);
    if (c.change) c.change(world, wall.value);
    const NavAgentId agent = Walker({6, 0, 5});
    world.SetDestination(agent, {6, 0, 35});
    Run(25.0f);
    // Holds for blocked cases too, as the agent then stops at the nearest reachable point; the two
    // checks below tell the outcomes apart.
    EXPECT_TRUE(world.Reached(agent)) << c.name;
    EXPECT_EQ(world.PathIsPartial(agent), c.blocked) << c.name;
    EXPECT_EQ(world.Position(agent).z < 20.0f, c.blocked) << c.name;
  }
}

TEST_F(NavWorldTest, ObstacleUnderAStandingAgentPushesItOntoFreeGround) {
  Build();
  const NavAgentId agent = Walker({6, 0, 20});
  world.AddObstacle(NavCylinder{{6, 0, 20}, 2.0f, 2.0f});
  Run(1.0f);
  // The cylinder's radius is 2 and it is centred on the agent's start, so a larger distance means
  // the agent is outside it.
  EXPECT_GT(glm::distance(world.Position(agent), glm::vec3(6, 0, 20)), 2.0f);
  EXPECT_TRUE(world.HasAgent(agent));
}

TEST_F(NavWorldTest, ObstacleRequestsReportStatus) {
  Build();
  EXPECT_EQ(world.AddObstacle(NavCylinder{{6, 0, 20}, 0.0f, 2.0f}).status,
            NavStatus::kInvalidArgument);
  EXPECT_EQ(world.AddObstacle(NavBox{{6, 0, 20}, {NAN, 1, 1}, 0.0f}).status,
            NavStatus::kInvalidArgument);
  // Wider than the tiles one obstacle may carve: refused rather than half carved.
  EXPECT_EQ(world.AddObstacle(NavBox{{6, 0, 20}, {30, 1, 30}, 0.0f}).status, NavStatus::kTooLarge);
  const auto post = world.AddObstacle(NavCylinder{{6, 0, 20}, 0.5f, 2.0f});
  ASSERT_TRUE(post.ok());
  EXPECT_EQ(world.RemoveObstacle(post.value), NavStatus::kOk);
  EXPECT_EQ(world.RemoveObstacle(post.value), NavStatus::kUnknownId);
  EXPECT_EQ(world.SetObstacleEnabled(post.value, true), NavStatus::kUnknownId);
}

TEST(NavObstacleLimitTest, ObstaclesBeyondTheLimitAreRefused) {
  NavConfig config;
  config.maxObstacles = 2;
  NavWorld world;
  ASSERT_EQ(world.Build(Strip(), config), NavStatus::kOk);
  const NavCylinder post{{6, 0, 20}, 0.5f, 2.0f};
  EXPECT_TRUE(world.AddObstacle(post).ok());
  // Added disabled, yet it still takes up one of the two places.
  const auto second = world.AddObstacle(post, false);
  EXPECT_TRUE(second.ok());
  EXPECT_EQ(world.AddObstacle(post).status, NavStatus::kFull);
  world.RemoveObstacle(second.value);
  // One update runs between the removal and the next add, so the test does not claim that the
  // place is free at once.
  world.Update(kFrame);
  EXPECT_TRUE(world.AddObstacle(post).ok());
}

}  // namespace
}  // namespace fl::test
