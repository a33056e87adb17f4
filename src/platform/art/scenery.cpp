/*
 * Builds the props and buildings out of simple solids. Each builder fills a MeshBuilder, takes the
 * finished mesh and wraps it with OnePart as a single root part. The MeshBuilder keeps a current
 * placement that applies to the shapes added after it, so a builder that turns one shape must
 * reset or replace the placement before the next. The seeded builders draw their sizes from a
 * stream in sequence, so adding or moving a draw changes the shape that a given seed produces.
 */
#include "platform/art/scenery.h"

#include "platform/art/mesh_builder.h"
#include "platform/art/model_parts.h"
#include "platform/art/palette.h"
#include "platform/core/seeded_stream.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace fl {
namespace {

// At exactly y = 0 a decal would share its depth with flat ground and flicker.
constexpr float kGroundLift = 0.02f;  // flat decals float this far above the ground

Model OnePart(Mesh mesh) {
  Model model;
  AddPart(model, "Body", -1, {0.0f, 0.0f, 0.0f}, std::move(mesh));
  return model;
}

// The angle runs from +x toward +z. Passing i equal to segments comes back to the start, apart
// from rounding, so callers can ask for i + 1 without wrapping.
glm::vec3 OnCircle(float radius, int i, int segments, float y) {
  const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Flat ring facing up between two radii at height y.
void Annulus(MeshBuilder& b, float inner, float outer, int segments, float y, glm::vec4 color) {
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 a = OnCircle(inner, i, segments, y), b1 = OnCircle(outer, i, segments, y);
    const glm::vec3 c = OnCircle(outer, i + 1, segments, y);
    const glm::vec3 d = OnCircle(inner, i + 1, segments, y);
    // The order inner, next inner, next outer, outer makes the face normal point to +y. With an
    // inner radius of 0, a and d coincide and the quad shrinks to a triangle, which is how the
    // marker gets a full disc.
    b.Quad(a, d, c, b1, color);
  }
}

// Moves every corner of the mesh by an amount that depends only on where it was, so corners
// shared by neighbouring triangles move together and the surface stays closed.
void Roughen(Mesh& mesh, float amount, std::uint64_t seed) {
  for (Vertex& v : mesh.vertices) {
    // Rounding to thousandths lets corners that differ only by float noise share a key: 0.4 and
    // 0.40001 both become 400.
    const glm::ivec3 cell = glm::ivec3(glm::round(v.position * 1000.0f));
    const std::uint64_t key = seed ^ (static_cast<std::uint64_t>(cell.x) * 73856093ull) ^
                              (static_cast<std::uint64_t>(cell.y) * 19349663ull) ^
                              (static_cast<std::uint64_t>(cell.z) * 83492791ull);
    // A fresh stream for each vertex keeps the shift independent of the order in which vertices
    // are visited.
    SeededStream random(key);
    // Sideways shifts are even, but the vertical range leans upward: an amount of 0.08 moves a
    // corner between -0.04 and +0.08 in y.
    v.position += amount * glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-0.5f, 1.0f),
                                     random.Range(-1.0f, 1.0f));
  }
  // Moving the corners tilts the faces, so the stored normals no longer fit and lighting would
  // show the old shape.
  RecomputeFlatNormals(mesh);
}

}  // namespace

Model BuildCaptureRing(float innerRadius, float outerRadius) {
  MeshBuilder b;
  // Radii that form no ring, NaN included, still give a model with its Body part, just with no
  // ring drawn into it.
  if (innerRadius >= 0.0f && outerRadius > innerRadius) {
    Annulus(b, innerRadius, outerRadius, 48, kGroundLift, palette::kWhite);
  }
  return OnePart(b.Take());
}

Model BuildGroundMarker() {
  MeshBuilder b;
  Annulus(b, 0.0f, 0.5f, 24, kGroundLift, palette::kWhite);
  // The outline runs clockwise seen from +z, so by the right-hand rule it faces -z, and the 90
  // degree turn below takes that to +y. The tip at 0.8 lands on z = 0.8, and the base at 0.55
  // leaves a gap of 0.05 to the disc.
  const std::array<glm::vec2, 3> arrow = {{{0.0f, 0.8f}, {0.25f, 0.55f}, {-0.25f, 0.55f}}};
  // The arrow's outline x/y lie on the ground as x/z, facing up.
  b.SetPlacement(glm::translate(glm::mat4(1.0f), {0.0f, kGroundLift, 0.0f}) *
                 glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0)));
  b.Polygon(arrow, palette::kWhite);
  return OnePart(b.Take());
}

Model BuildHouse() {
  MeshBuilder b;
  b.Box({0.0f, 0.15f, 0.0f}, {4.2f, 0.3f, 3.7f}, palette::kRock);
  // Boxes are given by centre and full size, so the layers have to be stacked by hand: the base
  // fills 0 to 0.3, the walls 0.3 to 2.6, and the roof starts at 3.3 - 0.7 = 2.6. Changing one
  // height means moving whatever rests on it.
  b.Box({0.0f, 1.45f, 0.0f}, {4.0f, 2.3f, 3.5f}, palette::kPlaster);
  b.Wedge({0.0f, 3.3f, 0.0f}, {4.4f, 1.4f, 4.0f}, 0.5f, palette::kRoofTile);
  b.Box({1.2f, 3.5f, -0.8f}, {0.4f, 1.2f, 0.4f}, palette::kRock);
  // The front wall ends at z = 1.75, so the door reaches 1.79 and stands out by 0.04. A door flush
  // with the wall would flicker against it.
  b.Box({0.0f, 1.0f, 1.76f}, {0.9f, 1.7f, 0.06f}, palette::kTimber);
  for (float x : {-1.3f, 1.3f}) {
    b.Box({x, 1.7f, 1.76f}, {0.8f, 0.7f, 0.05f}, palette::kGlass);
    b.Box({x, 1.3f, 1.8f}, {0.9f, 0.08f, 0.1f}, palette::kTimber);
  }
  // The side walls end at x = 2.0, and the panes reach 2.035 for the same reason as the door.
  for (float z : {-0.8f, 0.8f}) b.Box({2.01f, 1.7f, z}, {0.05f, 0.7f, 0.8f}, palette::kGlass);
  for (float z : {-0.8f, 0.8f}) b.Box({-2.01f, 1.7f, z}, {0.05f, 0.7f, 0.8f}, palette::kGlass);
  b.Box({0.0f, 2.55f, 1.77f}, {4.0f, 0.12f, 0.06f}, palette::kTimber);
  return OnePart(b.Take());
}

Model BuildBarbedWire() {
  MeshBuilder b;
  constexpr int kPosts = 4;
  constexpr float kSpacing = 1.0f;
  // Centres the row on x = 0: four posts one unit apart stand at -1.5, -0.5, 0.5 and 1.5.
  const float first = -0.5f * kSpacing * (kPosts - 1);
  for (int i = 0; i < kPosts; ++i) {
    const float x = first + kSpacing * static_cast<float>(i);
    b.Cylinder({x, 0.0f, 0.0f}, {x, 0.9f, 0.0f}, 0.04f, 5, palette::kTimber);
    // Four posts have three gaps, so the last post gets no wire running on from it.
    if (i + 1 == kPosts) break;
    const float next = x + kSpacing;
    // Straight strands plus a crossing pair, which reads as tangled wire at a distance.
    for (float y : {0.3f, 0.6f, 0.85f}) {
      b.Cylinder({x, y, 0.0f}, {next, y, 0.0f}, 0.008f, 3, palette::kWire);
    }
    b.Cylinder({x, 0.1f, 0.0f}, {next, 0.8f, 0.0f}, 0.008f, 3, palette::kWire);
    b.Cylinder({x, 0.8f, 0.0f}, {next, 0.1f, 0.0f}, 0.008f, 3, palette::kWire);
    for (int k = 0; k < 3; ++k) {  // barbs
      // The barbs sit at a quarter, half and three quarters of the gap, on the middle strand at y
      // = 0.6.
      const glm::vec3 at(x + kSpacing * (0.25f + 0.25f * static_cast<float>(k)), 0.6f, 0.0f);
      b.Box(at, {0.05f, 0.05f, 0.05f}, palette::kWire);
    }
  }
  return OnePart(b.Take());
}

Model BuildWatchTower() {
  MeshBuilder b;
  constexpr float kDeck = 3.2f;
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      // The legs lean inward, from 0.9 at the ground to 0.7 where the roof starts. At deck height
      // they are about 0.75 from the middle, inside the deck's half width of 0.9.
      b.Cylinder({x * 0.9f, 0.0f, z * 0.9f}, {x * 0.7f, kDeck + 1.1f, z * 0.7f}, 0.08f, 6,
                 palette::kTimber);
    }
    // Cross braces on the left and right faces.
    b.Cylinder({x * 0.88f, 0.2f, -0.88f}, {x * 0.74f, kDeck - 0.1f, 0.74f}, 0.04f, 4,
               palette::kTimber);
    // Here the loop's x serves as the z side, which gives the braces on the front and back faces.
    b.Cylinder({-0.88f, 0.2f, x * 0.88f}, {0.74f, kDeck - 0.1f, x * 0.74f}, 0.04f, 4,
               palette::kTimber);
  }
  b.Box({0.0f, kDeck, 0.0f}, {1.8f, 0.12f, 1.8f}, palette::kTimber);
  b.Box({0.0f, kDeck + 0.4f, 0.85f}, {1.7f, 0.5f, 0.06f}, palette::kTimber);
  b.Box({0.0f, kDeck + 0.4f, -0.85f}, {1.7f, 0.5f, 0.06f}, palette::kTimber);
  b.Box({0.85f, kDeck + 0.4f, 0.0f}, {0.06f, 0.5f, 1.7f}, palette::kTimber);
  b.Box({-0.85f, kDeck + 0.4f, 0.0f}, {0.06f, 0.5f, 1.7f}, palette::kTimber);
  // A square pyramid roof (four-sided cone turned to line up with the deck).
  b.SetPlacement(glm::rotate(glm::mat4(1.0f), glm::quarter_pi<float>(), glm::vec3(0, 1, 0)));
  // The axis is the y axis, so the turn leaves the roof centred. With corners at radius 1.45 the
  // flat sides lie 1.45 * cos(45°), about 1.03, from the middle and overhang the deck's 0.9.
  b.Cone({0.0f, kDeck + 1.1f, 0.0f}, {0.0f, kDeck + 1.8f, 0.0f}, 1.45f, 4, palette::kRoofTile);
  // Without this the ladder would be turned by 45 degrees as well.
  b.ResetPlacement();
  for (int rung = 0; rung < 8; ++rung) {
    // The rungs run from 0.35 to 0.35 + 0.38 * 7 = 3.01, ending below the deck's underside at
    // 3.14.
    const float y = 0.35f + 0.38f * static_cast<float>(rung);
    b.Box({0.0f, y, 1.0f}, {0.5f, 0.05f, 0.05f}, palette::kTimber);
  }
  for (float x : {-0.25f, 0.25f}) {
    b.Box({x, kDeck * 0.5f, 1.0f}, {0.05f, kDeck, 0.05f}, palette::kTimber);
  }
  return OnePart(b.Take());
}

Model BuildSandbags() {
  MeshBuilder b;
  constexpr int kPerRow = 5;
  for (int layer = 0; layer < 3; ++layer) {
    const int count = kPerRow - (layer == 2 ? 1 : 0);
    // The middle layer is shifted by half a bag so that its joints do not sit above those below.
    const float offset = layer % 2 == 0 ? 0.0f : 0.5f;
    for (int i = 0; i < count; ++i) {
      const float t = (static_cast<float>(i) + offset) / (kPerRow - 1) - 0.5f;  // -0.5 ... 0.5
      const float angle = t * 1.4f;  // a shallow arc bulging toward +z
      // The bags lie on a circle of radius 2.2, and the turn by the same angle below keeps each
      // one tangent to it. The lowest layer is centred at 0.12, a bag's own vertical radius, so it
      // touches the ground. A layer step of 0.22 against a bag height of 0.24 makes layers sink
      // 0.02 into each other.
      const glm::vec3 at(2.2f * std::sin(angle), 0.12f + 0.22f * static_cast<float>(layer),
                         2.2f * (std::cos(angle) - 1.0f) + 0.3f);
      b.SetPlacement(glm::translate(glm::mat4(1.0f), at) *
                     glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0, 1, 0)));
      b.Sphere({0.0f, 0.0f, 0.0f}, {0.3f, 0.12f, 0.17f}, 8, 4, palette::kSandbag);
    }
  }
  return OnePart(b.Take());
}

Model BuildPineTree(std::uint64_t seed) {
  SeededStream random(seed);
  const float height = random.Range(3.2f, 4.6f);
  const float girth = random.Range(0.9f, 1.2f);
  MeshBuilder b;
  b.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, height * 0.35f, 0.0f}, 0.14f, 6, palette::kBark);
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers start at 0.22, 0.46 and 0.70 of the height and are 0.42 tall, so neighbours overlap by
    // 0.18. The top cone ends at 1.12 times height: a height of 4 gives a tree of 4.48.
    const float base = height * (0.22f + 0.24f * static_cast<float>(tier));
    const float radius = girth * (1.1f - 0.3f * static_cast<float>(tier));
    b.Cone({0.0f, base, 0.0f}, {0.0f, base + height * 0.42f, 0.0f}, radius, 7, palette::kPine);
  }
  return OnePart(b.Take());
}

Model BuildLeafyTree(std::uint64_t seed) {
  SeededStream random(seed);
  const float height = random.Range(2.6f, 3.6f);
  MeshBuilder b;
  b.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, height * 0.6f, 0.0f}, 0.16f, 6, palette::kBark);
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 at(random.Range(-0.5f, 0.5f), height * random.Range(0.65f, 0.85f),
                       random.Range(-0.5f, 0.5f));
    const float r = random.Range(0.7f, 1.0f);
    const glm::vec4 shade = palette::kLeaf * random.Range(0.85f, 1.1f);
    // Shading scaled alpha too, so only the colour is kept and alpha goes back to 1.
    b.Sphere(at, {r, r * 0.85f, r}, 7, 4, glm::vec4(glm::vec3(shade), 1.0f));
  }
  return OnePart(b.Take());
}

Model BuildBush(std::uint64_t seed) {
  SeededStream random(seed);
  MeshBuilder b;
  for (int i = 0; i < 3; ++i) {
    const float r = random.Range(0.3f, 0.5f);
    // The radius is drawn first because the centre height depends on it. The centre at 0.6 r with
    // a vertical radius of 0.8 r sinks the blob 0.2 r into the ground, 0.1 for r = 0.5, so no gap
    // shows beneath it.
    const glm::vec3 at(random.Range(-0.4f, 0.4f), r * 0.6f, random.Range(-0.3f, 0.3f));
    const glm::vec4 shade = palette::kLeaf * random.Range(0.75f, 1.0f);
    b.Sphere(at, {r, r * 0.8f, r}, 6, 4, glm::vec4(glm::vec3(shade), 1.0f));
  }
  return OnePart(b.Take());
}

Model BuildRock(std::uint64_t seed) {
  SeededStream random(seed);
  const glm::vec3 radii(random.Range(0.4f, 0.8f), random.Range(0.25f, 0.5f),
                        random.Range(0.35f, 0.7f));
  MeshBuilder b;
  // The centre at half the vertical radius buries the bottom quarter: a radius of 0.4 spans -0.2
  // to 0.6. Even the smallest, 0.25, reaches down to -0.125, which stays below ground after
  // Roughen lifts it by up to 0.08.
  b.Sphere({0.0f, radii.y * 0.5f, 0.0f}, radii, 7, 4, palette::kRock);
  Mesh mesh = b.Take();
  Roughen(mesh, 0.08f, seed);
  return OnePart(std::move(mesh));
}

Model BuildCrater() {
  // Lies almost flat, so the terrain never hides it and nobody seems to walk over a mound; the
  // dark floor and the lighter thrown-up rim make it read as a pit from the battle camera.
  constexpr std::array<float, 5> kRadii = {0.0f, 0.55f, 1.0f, 1.3f, 1.6f};
  // One height per radius. The profile rises slightly from the floor to the rim and drops to 0.03
  // at the outer edge, still above y = 0.
  constexpr std::array<float, 5> kHeights = {0.08f, 0.085f, 0.1f, 0.1f, 0.03f};
  const std::array<glm::vec4, 4> colors = {palette::kScorched * 0.55f, palette::kScorched * 0.8f,
                                           palette::kBurnt * 1.3f, palette::kBurnt * 1.7f};
  constexpr int kSegments = 16;
  MeshBuilder b;
  // Five radii bound four bands, so the loop stops one short, and colors needs one entry fewer
  // than kRadii. Both tables above must keep the same length.
  for (std::size_t ring = 0; ring + 1 < kRadii.size(); ++ring) {
    const glm::vec4 color = colors[ring];
    for (int i = 0; i < kSegments; ++i) {
      const glm::vec3 a = OnCircle(kRadii[ring], i, kSegments, kHeights[ring]);
      const glm::vec3 d = OnCircle(kRadii[ring], i + 1, kSegments, kHeights[ring]);
      const glm::vec3 b1 = OnCircle(kRadii[ring + 1], i, kSegments, kHeights[ring + 1]);
      const glm::vec3 c = OnCircle(kRadii[ring + 1], i + 1, kSegments, kHeights[ring + 1]);
      b.Quad(a, d, c, b1, glm::vec4(glm::vec3(color), 1.0f));
    }
  }
  return OnePart(b.Take());
}

}  // namespace fl
