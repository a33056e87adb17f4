/*
 * These tests drive agents across a flat strip of walkable ground and check where they stop, how
 * they turn and what they report. A test builds the world, places an agent, gives it a goal and
 * lets simulated time pass with Run before it reads the agent's state. Requests return a
 * NavStatus, while positions, velocities and path state are read back by agent id. The last test
 * sets up its own world twice to compare the two runs.
 */
#include "nav_fixture.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <vector>

namespace fl::test {
namespace {

// Distance on the ground plane. Height is left out so that a small gap between an agent's y and
// the goal's does not count against the position checks.
float Flat(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

TEST_F(NavWorldTest, AgentWalksToItsGoalAndStops) {
  Build();
  const NavAgentId agent = Walker({6, 0, 5});
  ASSERT_EQ(world.SetDestination(agent, {6, 0, 30}), NavStatus::kOk);
  Run(0.5f);
  EXPECT_TRUE(world.HasPath(agent));
  // Nothing stands between the agent and its goal on the bare strip, so the path is a straight
  // line and the remaining distance must equal the direct one.
  EXPECT_NEAR(world.RemainingDistance(agent), Flat(world.Position(agent), {6, 0, 30}), 0.05f);
  Run(15.0f);
  EXPECT_TRUE(world.Reached(agent));
  EXPECT_FALSE(world.PathIsPartial(agent));
  EXPECT_LT(Flat(world.Position(agent), {6, 0, 30}), 0.2f);
  EXPECT_LT(glm::length(world.Velocity(agent)), 0.01f);
}

TEST_F(NavWorldTest, AgentStopsAtItsStoppingDistance) {
  Build();
  NavAgentParams params;
  params.stoppingDistance = 3.0f;
  const NavAgentId agent = Walker({6, 0, 5}, params);
  world.SetDestination(agent, {6, 0, 30});
  Run(15.0f);
  EXPECT_TRUE(world.Reached(agent));
  // It brakes once within the stopping distance and comes to rest a little past it.
  EXPECT_GE(world.Position(agent).z, 27.0f);
  // The goal is at z 30 and the stopping distance is 3, so braking may begin at z 27. Rest is
  // accepted from there up to 28, which leaves at most a metre for slowing down.
  EXPECT_LT(world.Position(agent).z, 28.0f);
  EXPECT_LE(world.RemainingDistance(agent), 3.0f);
}

// Off-mesh goals snap to their nearest walkable point; the agent halts there, its body (one
// radius) kept off the mesh's edge.
TEST_F(NavWorldTest, DestinationOffTheMeshSnapsToNearestGround) {
  Build();
  struct Case {
    glm::vec3 goal;
    glm::vec3 snapped;
  };
  // The mesh ends one agent radius inside the geometry, so goals beyond the strip's end or side
  // snap to that inset line and not to the border itself. A goal 40 above the ground keeps its x
  // and z and drops to y 0.
  const float edge = NavConfig{}.agentRadius;
  const Case cases[] = {
      {{6, 0, 500}, {6, 0, kLength - edge}},
      {{6, 40, 20}, {6, 0, 20}},
      {{-80, 0, 20}, {edge, 0, 20}},
  };
  for (const Case& c : cases) {
    const NavAgentId agent = Walker({6, 0, 5});
    ASSERT_EQ(world.SetDestination(agent, c.goal), NavStatus::kOk);
    EXPECT_LT(glm::distance(world.Destination(agent), c.snapped), 0.25f);
    Run(25.0f);
    EXPECT_TRUE(world.Reached(agent));
    // Looser than the check on the snapped goal, because the agent's own radius keeps its centre
    // away from the mesh edge where that goal lies.
    EXPECT_LT(Flat(world.Position(agent), c.snapped), NavAgentParams{}.radius + 0.3f)
        << c.goal.x << " " << c.goal.z;
    // Leaves one agent in the world per case, so an earlier one cannot get in the way of the next.
    world.RemoveAgent(agent);
  }
}

TEST_F(NavWorldTest, UnreachableGoalStopsAtNearestReachablePoint) {
  WalkableGeometry geometry = Strip();
  AddGround(geometry, 0, 50, kWidth, 60);  // an island beyond a 10 m gap
  Build(geometry);
  const NavAgentId agent = Walker({6, 0, 5});
  // The goal lies on the island, which no path reaches. The request still yields a path to the
  // near side of the gap, flagged as partial, and the agent counts as having reached its end.
  world.SetDestination(agent, {6, 0, 55});
  Run(25.0f);
  const glm::vec3 at = world.Position(agent);
  EXPECT_TRUE(world.Reached(agent));
  EXPECT_TRUE(world.PathIsPartial(agent));
  EXPECT_GT(at.z, kLength - 1.5f);
  EXPECT_LE(at.z, kLength);
  EXPECT_LT(glm::length(world.Velocity(agent)), 0.01f);
  Run(5.0f);
  // An exact comparison: an agent at rest must not creep, not even by a rounding step per frame.
  EXPECT_EQ(world.Position(agent), at);
}

TEST_F(NavWorldTest, TinyOrZeroSpeedHaltsAndTheAgentWalksOnWhenItsSpeedReturns) {
  Build();
  const glm::vec3 goal{6, 0, 35};
  // Zero and almost zero must behave alike. At 0.0001 the agent could cover only 0.0005 in five
  // seconds, well under the 0.01 allowed below.
  for (const float speed : {0.0f, 0.0001f}) {
    const NavAgentId agent = Walker({6, 0, 5});
    world.SetDestination(agent, goal);
    Run(1.0f);
    ASSERT_EQ(world.SetSpeed(agent, speed), NavStatus::kOk);
    Run(0.5f);  // decelerating
    const glm::vec3 halted = world.Position(agent);
    // Units re-send their goal on every search while they stand.
    Run(5.0f, [&] { world.SetDestination(agent, goal); });
    EXPECT_LT(Flat(world.Position(agent), halted), 0.01f) << speed;
    // Standing still must not cost the agent its path, or it would have nothing to follow once its
    // speed is restored.
    EXPECT_TRUE(world.HasPath(agent)) << speed;

    ASSERT_EQ(world.SetSpeed(agent, NavAgentParams{}.speed), NavStatus::kOk);
    Run(12.0f);
    EXPECT_TRUE(world.Reached(agent)) << speed;
    EXPECT_LT(Flat(world.Position(agent), goal), 0.2f) << speed;
    world.RemoveAgent(agent);
  }
}

// A halted unit still takes new goals (each search sends one); it stands until its speed
// returns and then walks to the last goal it was given.
TEST_F(NavWorldTest, GoalGivenWhileHaltedIsWalkedToOnceTheSpeedReturns) {
  Build();
  const NavAgentId agent = Walker({6, 0, 5});
  world.SetDestination(agent, {6, 0, 35});
  Run(1.0f);
  ASSERT_EQ(world.SetSpeed(agent, 0.0001f), NavStatus::kOk);
  Run(0.5f);
  const glm::vec3 halted = world.Position(agent);
  const glm::vec3 goal{3, 0, 20};
  ASSERT_EQ(world.SetDestination(agent, goal), NavStatus::kOk);
  Run(2.0f);
  EXPECT_LT(Flat(world.Position(agent), halted), 0.01f);
  // The new goal is taken up during the halt and not put off: a path exists, none is pending, and
  // the remaining distance is measured to the new goal and not to the old one at z 35.
  EXPECT_TRUE(world.HasPath(agent));
  EXPECT_FALSE(world.PathPending(agent));
  EXPECT_NEAR(world.RemainingDistance(agent), glm::distance(world.Position(agent), goal), 0.3f);

  ASSERT_EQ(world.SetSpeed(agent, NavAgentParams{}.speed), NavStatus::kOk);
  Run(12.0f);
  EXPECT_TRUE(world.Reached(agent));
  EXPECT_LT(Flat(world.Position(agent), goal), 0.2f);
}

TEST_F(NavWorldTest, FacingTurnsTowardVelocityAtAngularSpeed) {
  Build();
  NavAgentParams params;
  params.angularSpeedDegrees = 90.0f;
  const NavAgentId agent = Walker({2, 0, 20}, params);
  world.SetDestination(agent, {10, 0, 20});  // along +x: yaw 90
  // Read before the first frame so that the first step of the turn is measured too.
  float previous = world.FacingDegrees(agent);
  float fastest = 0.0f;
  Run(0.5f, [&] {
    const float now = world.FacingDegrees(agent);
    fastest = std::max(fastest, std::abs(now - previous));
    previous = now;
  });
  // At 90 degrees per second one frame may turn the agent by 90 times the frame time; the small
  // extra allows for float rounding.
  EXPECT_LE(fastest, 90.0f * kFrame + 1e-3f);
  // Together with the half second before, this gives two seconds, enough at this rate for a turn
  // of 180 degrees, the longest there can be.
  Run(1.5f);
  EXPECT_NEAR(world.FacingDegrees(agent), 90.0f, 1.0f);

  world.SetAngularSpeed(agent, 360.0f);
  world.SetDestination(agent, {2, 0, 20});  // back along -x: yaw 270
  Run(1.0f);
  EXPECT_NEAR(world.FacingDegrees(agent), 270.0f, 1.0f);

  // Zero is a valid angular speed, unlike a negative walking speed. The agent walks off along z
  // but keeps the heading it had.
  ASSERT_EQ(world.SetAngularSpeed(agent, 0.0f), NavStatus::kOk);
  world.SetDestination(agent, {2, 0, 35});
  Run(2.0f);
  EXPECT_NEAR(world.FacingDegrees(agent), 270.0f, 1e-3f);
}

TEST_F(NavWorldTest, WarpMovesAtOnceAndKeepsTheGoal) {
  Build();
  const NavAgentId agent = Walker({6, 0, 5});
  world.SetDestination(agent, {6, 0, 35});
  Run(0.5f);
  // The target hangs 5 above the strip, and the agent must land on the ground below it. From there
  // the old goal is about 5.8 away, the root of 3 squared plus 5 squared, and is walked to without
  // a new request.
  ASSERT_EQ(world.Warp(agent, {3, 5, 30}), NavStatus::kOk);
  EXPECT_LT(Flat(world.Position(agent), {3, 0, 30}), 0.05f);
  EXPECT_NEAR(world.Position(agent).y, 0.0f, 0.2f);
  Run(6.0f);
  EXPECT_TRUE(world.Reached(agent));
  EXPECT_LT(Flat(world.Position(agent), {6, 0, 35}), 0.2f);
}

TEST_F(NavWorldTest, SetVelocityPushesAStandingAgentWhichThenSlowsDown) {
  Build();
  const NavAgentId agent = Walker({6, 0, 20});
  ASSERT_EQ(world.SetVelocity(agent, {2, 0, 0}), NavStatus::kOk);
  // The velocity must read back at once, before any update has run.
  EXPECT_FLOAT_EQ(world.Velocity(agent).x, 2.0f);
  Run(1.0f);
  EXPECT_GT(world.Position(agent).x, 6.05f);
  EXPECT_LT(glm::length(world.Velocity(agent)), 0.01f);
}

TEST_F(NavWorldTest, UnknownOrInvalidRequestsReportStatus) {
  Build();
  const NavAgentId agent = Walker({6, 0, 5});
  NavAgentParams tooWide;
  // The limit comes from the configuration the mesh was built with, so twice that radius is
  // refused whatever the default is.
  tooWide.radius = NavConfig{}.maxAgentRadius * 2.0f;
  NavAgentParams negative;
  negative.speed = -1.0f;
  EXPECT_EQ(world.AddAgent({6, 0, 5}, tooWide).status, NavStatus::kInvalidArgument);
  EXPECT_EQ(world.SetParams(agent, negative), NavStatus::kInvalidArgument);
  EXPECT_EQ(world.SetSpeed(agent, std::nanf("")), NavStatus::kInvalidArgument);
  EXPECT_EQ(world.SetVelocity(agent, {INFINITY, 0, 0}), NavStatus::kInvalidArgument);
  ASSERT_EQ(world.RemoveAgent(agent), NavStatus::kOk);
  EXPECT_EQ(world.RemoveAgent(agent), NavStatus::kUnknownId);
  // The next agent may take the removed one's place; the old id still names nothing.
  const NavAgentId next = Walker({6, 0, 5});
  EXPECT_NE(next, agent);
  EXPECT_TRUE(world.HasAgent(next));
  EXPECT_FALSE(world.HasAgent(agent));
  EXPECT_EQ(world.SetDestination(agent, {6, 0, 30}), NavStatus::kUnknownId);
  EXPECT_EQ(world.Warp(agent, {6, 0, 30}), NavStatus::kUnknownId);
  EXPECT_EQ(world.SetSpeed(agent, 1.0f), NavStatus::kUnknownId);
  // A position query has no status to return and gives the zero vector for an unknown id. Since
  // that is also a possible position, HasAgent is the way to tell the two apart.
  EXPECT_EQ(world.Position(agent), glm::vec3(0.0f));
}

// Two crowds running the same requests move identically; none of the agents leaves the strip.
TEST(NavCrowdTest, ManyAgentsStayOnTheMeshDeterministically) {
  // The ASSERT macros need a function that returns void, so the results leave through the
  // parameter.
  auto simulate = [](std::vector<glm::vec3>& positions) {
    NavWorld world;
    ASSERT_EQ(world.Build(Strip(), NavConfig{}), NavStatus::kOk);
    world.AddObstacle(NavCylinder{{4, 0, 20}, 1.5f, 2.0f});
    world.AddObstacle(NavBox{{9, 0, 14}, {1.0f, 1.0f, 2.0f}, 30.0f});
    std::vector<NavAgentId> agents;
    // Two blocks of 75, each 15 across and 5 deep. Agent 0 starts at x 0.5, z 2 and agent 74 at x
    // 11, z 6; agent 75 starts at x 0.5, z 38 and agent 149 at x 11, z 34.
    for (int i = 0; i < 150; ++i) {
      const float x = 0.5f + static_cast<float>(i % 15) * 0.75f;
      const float z = (i < 75 ? 2.0f : 38.0f) + static_cast<float>(i / 15 % 5) * (i < 75 ? 1 : -1);
      const NavAgentId agent = world.AddAgent({x, 0, z}, {}).value;
      // Each goal is the start mirrored through the middle of the strip, so the two blocks have to
      // pass through each other and around the obstacles.
      world.SetDestination(agent, {kWidth - x, 0, kLength - z});
      agents.push_back(agent);
    }
    const float edge = NavConfig{}.agentRadius - 0.05f;
    // The bounds are checked after every update and not just at the end, since an agent could
    // leave the strip and come back.
    for (int frame = 0; frame < 900; ++frame) {
      world.Update(kFrame);
      for (const NavAgentId agent : agents) {
        const glm::vec3 p = world.Position(agent);
        ASSERT_TRUE(p.x >= edge && p.x <= kWidth - edge && p.z >= edge && p.z <= kLength - edge &&
                    std::abs(p.y) < 0.2f)
            << "agent left the strip at " << p.x << " " << p.y << " " << p.z;
      }
    }
    for (const NavAgentId agent : agents) positions.push_back(world.Position(agent));
  };
  std::vector<glm::vec3> first, second;
  simulate(first);
  simulate(second);
  ASSERT_EQ(first.size(), second.size());
  // Compared without a tolerance: the same requests in the same order must give the very same
  // floats.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace fl::test
