/*
 * Builds navigation worlds from bad and good input and checks what is left afterwards. Each row of
 * the parameterised suite supplies geometry, a settings change, the expected status and a piece of
 * log text, and one test body runs it while a sink collects the log. The last two tests use the
 * shared strip to check snapping onto the mesh and the loss of old ids when a world is built
 * again.
 */
#include "nav_fixture.h"

#include "platform/core/log.h"

#include <string>
#include <vector>

namespace fl::test {
namespace {

// `geometry` is a function, so a row makes its input when its test runs. An empty `config` keeps
// the default settings, and `logged` need only be part of one log line.
struct BadBuild {
  const char* name;
  std::function<WalkableGeometry()> geometry;
  std::function<void(NavConfig&)> config;
  NavStatus status;
  const char* logged;
};

class NavBuildErrors : public testing::TestWithParam<BadBuild> {
 protected:
  void SetUp() override {
    // The sink holds `this`, so TearDown must replace it before the fixture and its `lines` are
    // destroyed.
    log::SetSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { log::SetSink({}); }
  std::vector<std::string> lines;
};

TEST_P(NavBuildErrors, FailsWithReasonAndStaysUnbuilt) {
  const BadBuild& bad = GetParam();
  NavConfig config;
  if (bad.config) bad.config(config);
  NavWorld world;
  EXPECT_EQ(world.Build(bad.geometry(), config), bad.status);
  EXPECT_FALSE(world.Built());
  bool named = false;
  for (const std::string& line : lines) named |= line.find(bad.logged) != std::string::npos;
  EXPECT_TRUE(named) << "no log line contains: " << bad.logged;
  // After a failed build agents are refused with a status of their own, and a frame update has
  // nothing to do but return.
  EXPECT_EQ(world.AddAgent({1, 0, 1}, {}).status, NavStatus::kNotBuilt);
  world.Update(kFrame);
}

// The corners run along +x before +z, the reverse of AddGround, so the normal points to -y.
WalkableGeometry UpsideDown() {
  WalkableGeometry geometry;
  geometry.AddQuad({0, 0, 0}, {12, 0, 0}, {12, 0, 40}, {0, 0, 40});
  return geometry;
}

// The valid strip goes in first, so the build has triangles and only index 7, used with three
// vertices, is wrong.
WalkableGeometry BadIndex() {
  WalkableGeometry geometry = Strip();
  const glm::vec3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const std::uint32_t indices[] = {0, 1, 7};
  geometry.AddTriangles(vertices, indices);
  return geometry;
}

// Every corner has z = 0, so the triangles exist but stand upright.
WalkableGeometry Wall() {
  WalkableGeometry geometry;
  geometry.AddQuad({0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0});
  return geometry;
}

// A ground a billion metres long: its cell count does not fit Recast's int.
WalkableGeometry Endless() {
  // The default cell is 0.2 m, as 12 m make 60 cells, so this length alone needs 5e9 cells against
  // an int's limit of 2147483647.
  WalkableGeometry geometry;
  geometry.AddQuad({0, 0, 0}, {0, 0, 1e9f}, {30, 0, 1e9f}, {30, 0, 0});
  return geometry;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavBuildErrors,
    testing::Values(
        BadBuild{"Empty",
                 [] { return WalkableGeometry{}; },
                 {},
                 NavStatus::kInvalidArgument,
                 "no walkable triangles"},
        BadBuild{
            "IndexOutsideVertices", BadIndex, {}, NavStatus::kInvalidArgument, "index outside"},
        BadBuild{"FacingDown", UpsideDown, {}, NavStatus::kBuildFailed, "clockwise"},
        BadBuild{"OnlyVerticalWalls", Wall, {}, NavStatus::kBuildFailed, "no walkable ground"},
        BadBuild{"ZeroCellSize", Strip, [](NavConfig& c) { c.cellSize = 0.0f; },
                 NavStatus::kInvalidArgument, "cellSize"},
        BadBuild{"TileTooWide", Strip, [](NavConfig& c) { c.tileSizeCells = 250; },
                 NavStatus::kInvalidArgument, "tileSizeCells"},
        BadBuild{"TooManyAgents", Strip, [](NavConfig& c) { c.maxAgents = 70000; },
                 NavStatus::kInvalidArgument, "maxAgents"},
        BadBuild{
            "GroundOfTooManyCells", Endless, {}, NavStatus::kInvalidArgument, "too many cells"},
        BadBuild{"AgentWiderThanTheTileBorder", Strip, [](NavConfig& c) { c.agentRadius = 1e30f; },
                 NavStatus::kInvalidArgument, "agentRadius / cellSize"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NavWorldTest, NearestPointSnapsAnyPointOntoTheStrip) {
  Build();
  struct Case {
    glm::vec3 point;
    glm::vec3 expected;
  };
  // Snapped points stay an agent's radius inside the strip's border, so z = 500 lands at 40 minus
  // that radius.
  const float edge = NavConfig{}.agentRadius;
  const Case cases[] = {
      {{6, 0, 20}, {6, 0, 20}},
      {{6, 50, 20}, {6, 0, 20}},
      {{6, 0, 500}, {6, 0, kLength - edge}},
      {{-100, -30, 20}, {edge, 0, 20}},
  };
  for (const Case& c : cases) {
    const auto snapped = world.NearestPoint(c.point);
    ASSERT_TRUE(snapped.has_value());
    EXPECT_NEAR(snapped->x, c.expected.x, 0.25f);
    EXPECT_NEAR(snapped->y, c.expected.y, 0.25f);
    EXPECT_NEAR(snapped->z, c.expected.z, 0.25f);
  }
}

TEST_F(NavWorldTest, RebuildDropsAgentsAndObstacles) {
  Build();
  const NavAgentId agent = Walker({6, 0, 5});
  const auto obstacle = world.AddObstacle(NavCylinder{{6, 0, 20}, 1.0f, 2.0f});
  Build();
  EXPECT_FALSE(world.HasAgent(agent));
  // An agent on the new mesh never answers to an id from the old one.
  EXPECT_NE(Walker({6, 0, 5}), agent);
  EXPECT_FALSE(world.HasAgent(agent));
  EXPECT_EQ(world.RemoveObstacle(obstacle.value), NavStatus::kUnknownId);
}

}  // namespace
}  // namespace fl::test
