#include "battle/position_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// What the grid must agree with: the closest by squared distance, the first of equals.
int ScanClosest(const std::vector<fl::Vec3>& positions, fl::Vec3 from, float& distance_sq) {
  int nearest = -1;
  distance_sq = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const fl::Vec3 d = positions[i] - from;
    const float d_sq = d.x * d.x + d.y * d.y + d.z * d.z;
    if (d_sq < distance_sq) {
      distance_sq = d_sq;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

// A fixed pseudo-random sequence, so a failure repeats.
struct Lcg {
  std::uint32_t state;
  float Next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Field {
  const char* name;
  std::vector<fl::Vec3> positions;
  std::vector<fl::Vec3> searches;
};

std::vector<Field> Fields() {
  std::vector<Field> fields;
  // A long melee strip and a few far stragglers, searched from inside, from the edges and from
  // far off the strip.
  Lcg random{7};
  Field melee{"melee_strip_with_stragglers", {}, {}};
  for (int i = 0; i < 600; ++i) {
    melee.positions.push_back({random.Next(0, 20), random.Next(-0.5f, 0.5f), random.Next(0, 400)});
  }
  melee.positions.push_back({500, 0, -300});
  melee.positions.push_back({-80, 3, 900});
  for (int i = 0; i < 200; ++i) {
    melee.searches.push_back({random.Next(-100, 120), random.Next(-1, 1), random.Next(-300, 900)});
  }
  fields.push_back(melee);
  // Units on a lattice with equal distances everywhere: the first registered of equals wins.
  Field lattice{"ties_on_a_lattice", {}, {}};
  for (int z = 0; z < 12; ++z) {
    for (int x = 0; x < 12; ++x) lattice.positions.push_back({4.0f * x, 0, 4.0f * z});
  }
  for (int i = 0; i < 11; ++i) lattice.searches.push_back({4.0f * i + 2, 0, 4.0f * i + 2});
  lattice.searches.push_back({-2, 0, -2});
  fields.push_back(lattice);
  // Units stacked on one spot, a height that decides, and one spread over a huge range.
  fields.push_back({"stacked_and_heights",
                    {{1, 0, 1}, {1, 0, 1}, {1, 5, 1}, {1, -0.5f, 1.2f}},
                    {{1, 0, 1}, {1, 4, 1}, {30, 0, 30}}});
  fields.push_back({"huge_spread",
                    {{-3e38f, 0, 0}, {3e38f, 0, 0}, {0, 0, 3e38f}, {1, 0, 1}, {2, 0, 2}},
                    {{0, 0, 0}, {2e38f, 0, 0}, {1.5f, 0, 1.5f}}});
  // Handles that read empty stand nowhere; a point that is not finite finds nothing.
  fields.push_back({"nowhere_and_not_finite",
                    {{kInf, kInf, kInf}, {3, 0, 3}, {kNaN, 0, 0}, {5, 0, 5}},
                    {{4.1f, 0, 4.1f}, {kInf, 0, 0}, {kNaN, kNaN, kNaN}, {-kInf, 0, 5}}});
  fields.push_back({"only_nowhere", {{kInf, kInf, kInf}}, {{0, 0, 0}}});
  fields.push_back({"empty", {}, {{0, 0, 0}}});
  return fields;
}

TEST(PositionGridTest, FindsWhatAScanOfTheWholeListFinds) {
  for (const Field& field : Fields()) {
    PositionGrid grid;
    grid.Build(field.positions);
    for (const fl::Vec3& from : field.searches) {
      float expected_sq = 0.0f, found_sq = 0.0f;
      const int expected = ScanClosest(field.positions, from, expected_sq);
      EXPECT_EQ(grid.Closest(from, found_sq), expected)
          << field.name << " from " << from.x << " " << from.y << " " << from.z;
      EXPECT_EQ(found_sq, expected_sq) << field.name;
    }
  }
}

TEST(PositionGridTest, BuildingAgainForgetsThePositionsBefore) {
  PositionGrid grid;
  grid.Build({{0, 0, 0}, {100, 0, 100}});
  grid.Build({{50, 0, 50}});
  float d_sq = 0.0f;
  EXPECT_EQ(grid.Closest({1, 0, 1}, d_sq), 0);
  EXPECT_FLOAT_EQ(d_sq, 2.0f * 49.0f * 49.0f);
}

}  // namespace
