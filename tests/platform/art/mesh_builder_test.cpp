/*
 * Builds simple solids and compares the volume their triangles enclose with the volume known from
 * geometry. One signed number catches holes, wrong sizes and reversed winding together, since a
 * solid turned inside out comes out negative. Flat and open shapes enclose nothing, so their
 * normals and positions are checked directly. Input without any extent must leave the mesh empty.
 */
#include "platform/art/mesh_builder.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace fl {
namespace {

// Volume enclosed by a closed mesh, positive when every normal points outward.
float SignedVolume(const Mesh& mesh) {
  // Adds the signed volumes of the tetrahedra between the origin and the triangles. Parts outside
  // the solid cancel out, so the solid may lie anywhere.
  float volume = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
    const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return volume;
}

// Area of a regular polygon with its corners on the circle, as sides equal triangles: 8 sides and
// radius 1 give 4 * sin(45 degrees), about 2.83, not pi.
float PolygonArea(int sides, float radius) {
  return 0.5f * sides * radius * radius * std::sin(glm::two_pi<float>() / sides);
}

struct SolidCase {
  std::string name;
  std::function<void(MeshBuilder&)> build;
  float volume;
};

TEST(MeshBuilder, ClosedSolidsEncloseTheirVolumeWithOutwardNormals) {
  const std::array<glm::vec2, 4> square = {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
  const std::array<glm::vec2, 4> squareClockwise = {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}};
  // A mirrored placement reverses the winding of triangles, so the mirrored box reaches +6 only if
  // the builder turns them back.
  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f});
  // The volumes are worked out by hand: 1 * 2 * 3 for the box, half of 2 * 1 * 3 for the wedge,
  // and 2 * 2 * 0.5 for the square. The cone's axis is (1, 3, 1), hence the height of sqrt(11).
  const std::vector<SolidCase> cases = {
      {"box",
       [](MeshBuilder& b) {
         b.Box({1, 2, 3}, {1, 2, 3}, glm::vec4(1));
       },
       6.0f},
      {"mirrored box",
       [&](MeshBuilder& b) {
         b.SetPlacement(mirror);
         b.Box({1, 2, 3}, {1, 2, 3}, glm::vec4(1));
       },
       6.0f},
      {"cylinder",
       [](MeshBuilder& b) {
         b.Cylinder({0, 0, 0}, {0, 0, 2}, 1.0f, 8, glm::vec4(1));
       },
       PolygonArea(8, 1.0f) * 2.0f},
      {"slanted cone",
       [](MeshBuilder& b) {
         b.Cone({1, 0, 0}, {2, 3, 1}, 1.0f, 6, glm::vec4(1));
       },
       PolygonArea(6, 1.0f) * std::sqrt(11.0f) / 3.0f},
      {"wedge",
       [](MeshBuilder& b) {
         b.Wedge({0, 0, 0}, {2, 1, 3}, 0.3f, glm::vec4(1));
       },
       3.0f},
      {"extruded square", [&](MeshBuilder& b) { b.ExtrudedPolygon(square, 0.5f, glm::vec4(1)); },
       2.0f},
      {"extruded clockwise square",
       [&](MeshBuilder& b) { b.ExtrudedPolygon(squareClockwise, 0.5f, glm::vec4(1)); }, 2.0f},
  };
  for (const SolidCase& c : cases) {
    MeshBuilder builder;
    c.build(builder);
    // The tolerance is a thousandth of the expected volume, so large and small solids are held to
    // the same standard.
    EXPECT_NEAR(SignedVolume(builder.mesh()), c.volume, 1e-3f * c.volume) << c.name;
  }
}

TEST(MeshBuilder, SphereApproachesItsVolumeAndDomeCoversOnlyTheTop) {
  MeshBuilder sphere;
  sphere.Sphere({0, 0, 0}, {1, 2, 1}, 24, 16, glm::vec4(1));
  // Radii 1, 2 and 1 give about 8.38. Flat facets only approach the curved surface, hence the
  // wider 5 percent.
  const float exact = 4.0f / 3.0f * glm::pi<float>() * 2.0f;
  EXPECT_NEAR(SignedVolume(sphere.mesh()), exact, 0.05f * exact);

  MeshBuilder dome;
  dome.Dome({0, 1, 0}, {1, 1, 1}, 8, 3, glm::vec4(1));
  ASSERT_FALSE(dome.mesh().vertices.empty());
  for (const Vertex& v : dome.mesh().vertices) {
    EXPECT_GE(v.position.y, 1.0f - 1e-5f);
    // The normal must point away from the dome's centre at (0, 1, 0).
    EXPECT_GT(glm::dot(v.normal, v.position - glm::vec3(0, 1, 0)), 0.0f);
  }
}

TEST(MeshBuilder, FlatPolygonFacesMinusZWhicheverWayItsOutlineRuns) {
  const std::array<glm::vec2, 3> ccw = {{{0, 0}, {1, 0}, {0, 1}}};
  const std::array<glm::vec2, 3> cw = {{{0, 0}, {0, 1}, {1, 0}}};
  // The same triangle in both directions; the normal must not follow the winding.
  for (const auto& outline : {ccw, cw}) {
    MeshBuilder b;
    b.Polygon(outline, glm::vec4(1));
    ASSERT_FALSE(b.mesh().vertices.empty());
    for (const Vertex& v : b.mesh().vertices) EXPECT_NEAR(v.normal.z, -1.0f, 1e-5f);
  }
}

// In turn: three corners on one line, a cylinder without length, one with only two sides, and a
// sphere with too few segments and rings.
TEST(MeshBuilder, DegenerateInputAddsNothing) {
  MeshBuilder b;
  b.Triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, glm::vec4(1));
  b.Cylinder({1, 1, 1}, {1, 1, 1}, 1.0f, 8, glm::vec4(1));
  b.Cylinder({0, 0, 0}, {0, 1, 0}, 1.0f, 2, glm::vec4(1));
  b.Sphere({0, 0, 0}, glm::vec3(1), 2, 1, glm::vec4(1));
  EXPECT_TRUE(b.mesh().vertices.empty());
  EXPECT_TRUE(b.mesh().indices.empty());
}

}  // namespace
}  // namespace fl
