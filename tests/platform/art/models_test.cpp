/*
 * Builds models in memory and checks their geometry without drawing anything. ExpectWellFormed
 * holds the rules shared by the catalogue, unit, survival and terrain models: part order, valid
 * triangles, flat normals, sensible size and a reach that still holds when joints turn. Later
 * tests look parts up by name with FindPart, place them with PartMatrices and measure the result,
 * so part names, parent links and axis directions are fixed here along with the shapes. Small
 * colour helpers average or filter vertex colours to compare the two sides and the terrain themes.
 */
#include "platform/art/flag.h"
#include "platform/art/infantry.h"
#include "platform/art/model_catalog.h"
#include "platform/art/model_parts.h"
#include "platform/art/palette.h"
#include "platform/art/terrain.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace fl {
namespace {

// Part 0 is the single root with parent -1, and a later part must name a parent with a lower
// index: part 3 may hang from 0, 1 or 2. This rules out cycles and lets one pass in order place a
// part after its parent.
void ExpectWellFormed(const Model& model, const std::string& name) {
  ASSERT_FALSE(model.parts.empty()) << name;
  EXPECT_EQ(model.parts[0].parent, -1) << name;
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const ModelPart& part = model.parts[i];
    if (i > 0) {
      EXPECT_GE(part.parent, 0) << name << " " << part.name;
      EXPECT_LT(part.parent, static_cast<int>(i)) << name << " " << part.name;
    }
    const Mesh& mesh = part.mesh;
    EXPECT_EQ(mesh.indices.size() % 3, 0u) << name;
    // This is an ASSERT because the loop below uses the indices to read vertices; a bad one must
    // end the check first.
    for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size()) << name;
    // Adding 2 to t, rather than subtracting from the unsigned size, keeps an empty mesh from
    // wrapping round to a huge limit.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const Vertex& a = mesh.vertices[mesh.indices[t]];
      const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
      const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
      ASSERT_TRUE(std::isfinite(a.normal.x) && std::isfinite(a.normal.y) &&
                  std::isfinite(a.normal.z))
          << name << " " << part.name;
      ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f) << name << " " << part.name;
      // Flat shading: the face normal agrees with the corners' winding.
      const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
      // Corners (0,0,0), (1,0,0), (0,1,0) give a cross product along +z, so the normal must point
      // to +z as well. A triangle without area gives a zero product and fails too.
      ASSERT_GT(glm::dot(cross, a.normal), 0.0f) << name << " " << part.name;
      ASSERT_EQ(a.normal, b.normal);
      ASSERT_EQ(a.normal, c.normal);
    }
  }
  const Bounds bounds = ModelBounds(model);
  // Width and length must be above zero; height is not checked, so a flat model passes.
  EXPECT_GT(bounds.Size().x, 0.0f) << name;
  EXPECT_GT(bounds.Size().z, 0.0f) << name;
  EXPECT_LT(glm::length(bounds.Size()), 250.0f) << name;
  // Drawing leaves out a model whose reach is out of sight: no vertex may pass it, at rest or
  // with every joint turned.
  const float reach = ModelReach(model);
  Model turned = model;
  for (ModelPart& part : turned.parts) {
    // Multiplying on the left turns the part after its own rest rotation, by 2 radians (about 115
    // degrees) around a slanted axis. The joint offsets stay as they were, so the pose changes
    // only through angles that add up down the chain.
    part.rotation = glm::angleAxis(2.0f, glm::normalize(glm::vec3(1, 2, 3))) * part.rotation;
  }
  // The cast gives both list entries the same pointer type, which the braced list needs.
  for (const Model* pose : {&model, static_cast<const Model*>(&turned)}) {
    const std::vector<glm::mat4> matrices = PartMatrices(*pose);
    for (std::size_t i = 0; i < pose->parts.size(); ++i) {
      for (const Vertex& v : pose->parts[i].mesh.vertices) {
        // Distance is measured from the model's origin, and the factor 1.0001 leaves room for
        // rounding in the chained matrices.
        ASSERT_LE(glm::length(glm::vec3(matrices[i] * glm::vec4(v.position, 1.0f))),
                  reach * 1.0001f)
            << name << " " << pose->parts[i].name;
      }
    }
  }
}

TEST(ModelCatalog, EveryNamedModelBuildsWellFormed) {
  for (std::string_view name : kModelNames) {
    const std::optional<Model> model = BuildModelByName(name);
    ASSERT_TRUE(model.has_value()) << name;
    ExpectWellFormed(*model, std::string(name));
  }
  // An unknown ending, an empty name and a side with no model before it all give no value instead
  // of some default model.
  EXPECT_FALSE(BuildModelByName("tank_fr").has_value());
  EXPECT_FALSE(BuildModelByName("").has_value());
  EXPECT_FALSE(BuildModelByName("_us").has_value());
}

// Unit kinds count from 1 to 8, survival indices from 0 to 7. The numbers just outside either
// range give a model with no parts, which a caller can test for.
TEST(ModelCatalog, UnitAndSurvivalKindsCoverTheGameNumbers) {
  for (Side side : {Side::kUs, Side::kGerman}) {
    for (int kind = 1; kind <= 8; ++kind) {
      ExpectWellFormed(BuildUnitModel(side, kind), "unit " + std::to_string(kind));
    }
    for (int index = 0; index <= 7; ++index) {
      ExpectWellFormed(BuildSurvivalModel(side, index), "survival " + std::to_string(index));
    }
    EXPECT_TRUE(BuildUnitModel(side, 0).parts.empty());
    EXPECT_TRUE(BuildUnitModel(side, 9).parts.empty());
    EXPECT_TRUE(BuildSurvivalModel(side, -1).parts.empty());
    EXPECT_TRUE(BuildSurvivalModel(side, 8).parts.empty());
  }
  // Kinds 7 and 8 are pinned by a part of their own, since the vehicle test below takes 7 as the
  // aircraft and 8 as the tank.
  EXPECT_GE(FindPart(BuildUnitModel(Side::kUs, 7), "Propeller"), 0);
  EXPECT_GE(FindPart(BuildUnitModel(Side::kGerman, 8), "Turret"), 0);
}

TEST(Infantry, EveryKindHasTheAnimatedPartsAndStandsSoldierHigh) {
  const char* kParts[] = {"Hips",     "Torso",    "Head", "ArmL", "ArmR",
                          "ForearmL", "ForearmR", "LegL", "LegR", "Weapon"};
  for (Side side : {Side::kUs, Side::kGerman}) {
    // The loop ends at kSergeant, so a kind placed after it in the enum is not covered until this
    // bound moves.
    for (int k = 0; k <= static_cast<int>(InfantryKind::kSergeant); ++k) {
      const Model model = BuildInfantry(side, static_cast<InfantryKind>(k));
      const std::string label = std::to_string(static_cast<int>(side)) + "/" + std::to_string(k);
      for (const char* part : kParts) EXPECT_GE(FindPart(model, part), 0) << label << part;
      EXPECT_EQ(model.parts[0].name, "Hips") << label;
      // The weapon hangs from the right forearm and that from the right arm, so turning either
      // joint carries the weapon along.
      EXPECT_EQ(model.parts[FindPart(model, "Weapon")].parent, FindPart(model, "ForearmR"))
          << label;
      EXPECT_EQ(model.parts[FindPart(model, "ForearmR")].parent, FindPart(model, "ArmR")) << label;
      const Bounds bounds = ModelBounds(model);
      EXPECT_GE(bounds.Size().y, 1.6f) << label;
      EXPECT_LE(bounds.Size().y, 2.0f) << label;
      // The lowest point lies within 0.03 of y = 0, so a figure placed at ground height neither
      // floats nor sinks visibly.
      EXPECT_NEAR(bounds.min.y, 0.0f, 0.03f) << label;
      // Shoulders above the hips, both arms pivoting at shoulder height.
      const std::vector<glm::mat4> at = PartMatrices(model);
      // Column 3 of a part's matrix is its pivot in model space. Left is towards negative x and
      // right towards positive x.
      EXPECT_GT(at[FindPart(model, "ArmL")][3].y, 1.3f) << label;
      EXPECT_LT(at[FindPart(model, "ArmL")][3].x, 0.0f) << label;
      EXPECT_GT(at[FindPart(model, "ArmR")][3].x, 0.0f) << label;
    }
  }
}

// The weights add up to 1, so white gives 1, pure green 0.7152 and pure blue 0.0722; alpha plays
// no part.
float Luminance(glm::vec4 c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// The mean is taken over vertices, not area, so a small, finely divided patch counts for more than
// a large plain one. The mesh must have at least one vertex.
glm::vec4 MeanColor(const Mesh& mesh) {
  glm::vec4 sum(0.0f);
  for (const Vertex& v : mesh.vertices) sum += v.color;
  return sum / static_cast<float>(mesh.vertices.size());
}

// Exact equality picks out the vertices painted in one palette colour, which lets the helmet be
// measured apart from the rest of the Head mesh. A vertex with even a slightly altered shade is
// left out.
Bounds BoundsOfColor(const Mesh& mesh, glm::vec4 color) {
  Mesh only;
  for (const Vertex& v : mesh.vertices) {
    if (v.color == color) only.vertices.push_back(v);
  }
  return MeshBounds(only);
}

TEST(Infantry, SidesDifferInHelmetShapeAndInBrightness) {
  const Model us = BuildInfantry(Side::kUs, InfantryKind::kRifleman);
  const Model ger = BuildInfantry(Side::kGerman, InfantryKind::kRifleman);
  const Bounds usHelmet = BoundsOfColor(us.parts[FindPart(us, "Head")].mesh, palette::kUsOlive);
  const Bounds gerHelmet =
      BoundsOfColor(ger.parts[FindPart(ger, "Head")].mesh, palette::kGerHelmet);
  // The flared German rim is wider and comes down far lower over the ears and neck.
  EXPECT_GT(gerHelmet.Size().x, usHelmet.Size().x + 0.03f);
  EXPECT_LT(gerHelmet.min.y, usHelmet.min.y - 0.05f);
  // Uniforms part by lightness too, which survives any colour blindness.
  const Mesh& usTorso = us.parts[FindPart(us, "Torso")].mesh;
  const Mesh& gerTorso = ger.parts[FindPart(ger, "Torso")].mesh;
  // The absolute difference lets either side be the lighter one; only a gap above 0.05 is
  // required.
  EXPECT_GT(std::abs(Luminance(MeanColor(usTorso)) - Luminance(MeanColor(gerTorso))), 0.05f);
}

TEST(Vehicles, TankGunPointsForwardAndAircraftPropellerSpinsAboutTheNose) {
  for (Side side : {Side::kUs, Side::kGerman}) {
    const Model tank = BuildUnitModel(side, 8);
    const std::vector<glm::mat4> at = PartMatrices(tank);
    const int barrel = FindPart(tank, "Barrel");
    ASSERT_GE(barrel, 0);
    EXPECT_EQ(tank.parts[barrel].parent, FindPart(tank, "Turret"));
    // A w of 0 transforms a direction without moving it. The barrel's own +z must end up within
    // about 8 degrees of the model's +z, since the cosine of 8 degrees is about 0.99.
    const glm::vec3 bore = glm::normalize(glm::vec3(at[barrel] * glm::vec4(0, 0, 1, 0)));
    EXPECT_GT(bore.z, 0.99f);

    const Model plane = BuildUnitModel(side, 7);
    const std::vector<glm::mat4> planeAt = PartMatrices(plane);
    const int propeller = FindPart(plane, "Propeller");
    // The propeller turns about its own y axis, which has to point along the model's -z.
    const glm::vec3 spin = glm::vec3(planeAt[propeller] * glm::vec4(0, 1, 0, 0));
    EXPECT_NEAR(spin.z, -1.0f, 1e-5f);
    // The pivot must also sit within 0.3 of the aircraft's lowest z, which puts the nose at the -z
    // end, whereas the tank's gun points to +z.
    EXPECT_LT(planeAt[propeller][3].z, ModelBounds(plane).min.z + 0.3f);
  }
}

TEST(Flag, WaveLoopsSeamlesslyAndKeepsTheAttachedEdgeOnThePole) {
  const Model flag = BuildFlag(FlagOwner::kUs);
  const Mesh& cloth = flag.parts[FindPart(flag, "Cloth")].mesh;
  const std::vector<Mesh> frames = WaveCloth(cloth, 8);
  const std::vector<Mesh> twice = WaveCloth(cloth, 16);
  ASSERT_EQ(frames.size(), 8u);
  // Asking for no frames gives an empty list.
  EXPECT_TRUE(WaveCloth(cloth, 0).empty());
  // The attached edge is the one with the lowest x. Taking it from the same vertices allows the
  // exact comparison in the loop below.
  const float attached = MeshBounds(cloth).min.x;
  bool moved = false;
  for (std::size_t i = 0; i < cloth.vertices.size(); ++i) {
    for (std::size_t f = 0; f < frames.size(); ++f) {
      // Frame f of an 8-frame loop is frame 2f of a 16-frame loop: the same phase.
      ASSERT_NEAR(glm::distance(frames[f].vertices[i].position, twice[2 * f].vertices[i].position),
                  0.0f, 1e-5f);
      ASSERT_NEAR(glm::length(frames[f].vertices[i].normal), 1.0f, 1e-4f);
    }
    if (cloth.vertices[i].position.x == attached) {
      EXPECT_EQ(frames[3].vertices[i].position, cloth.vertices[i].position);
    }
    // Frames 0 and 4 are half a loop apart. One vertex that moves by more than 0.05 is enough, as
    // those on the pole must stay still.
    moved |= glm::distance(frames[0].vertices[i].position, frames[4].vertices[i].position) > 0.05f;
  }
  EXPECT_TRUE(moved);
}

TEST(Flag, EachOwnerWearsItsOwnPictureOverTheWholeClothWithTheFacesApart) {
  const struct {
    FlagOwner owner;
    const char* picture;
  } cases[] = {{FlagOwner::kNeutral, "ui/cloth_neutral"},
               {FlagOwner::kUs, "ui/cloth_us"},
               {FlagOwner::kGerman, "ui/cloth_ger"}};
  for (const auto& c : cases) {
    const Model flag = BuildFlag(c.owner);
    const ModelPart& cloth = flag.parts[static_cast<std::size_t>(FindPart(flag, "Cloth"))];
    EXPECT_EQ(cloth.picture, c.picture);
    // The limits start far outside any texture coordinate in the wrong order, so the first vertex
    // replaces both.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const Vertex& v : cloth.mesh.vertices) {
      low = glm::min(low, v.uv);
      high = glm::max(high, v.uv);
      EXPECT_EQ(v.color, glm::vec4(1.0f)) << "the picture alone colours the cloth";
      // Faces turned opposite ways lying in one plane fight for the pixels in dashes.
      EXPECT_GT(std::abs(v.position.z), 0.001f);
      // The face at positive z looks towards +z and the other towards -z, so neither is turned
      // inwards.
      EXPECT_EQ(v.position.z > 0.0f, v.normal.z > 0.0f);
    }
    // Reaching exactly 0 and 1 on both axes means the whole picture is shown, neither cropped nor
    // repeated.
    EXPECT_EQ(low, glm::vec2(0.0f));
    EXPECT_EQ(high, glm::vec2(1.0f));
  }
}

TEST(Terrain, SameSeedSameStripAndSizeFollowsTheSettings) {
  TerrainSettings settings;
  settings.length = 60.0f;
  settings.width = 20.0f;
  settings.seed = 7;
  const Model a = BuildTerrainStrip(settings);
  const Model b = BuildTerrainStrip(settings);
  // Only the seed changes, so a difference from the first strip can come from nothing else. One
  // moved vertex is enough to prove it.
  settings.seed = 8;
  const Model other = BuildTerrainStrip(settings);
  ExpectWellFormed(a, "terrain");
  const Mesh& ground = a.parts[0].mesh;
  ASSERT_EQ(ground.vertices.size(), b.parts[0].mesh.vertices.size());
  bool differs = false;
  for (std::size_t i = 0; i < ground.vertices.size(); ++i) {
    ASSERT_EQ(ground.vertices[i].position, b.parts[0].mesh.vertices[i].position);
    ASSERT_EQ(ground.vertices[i].color, b.parts[0].mesh.vertices[i].color);
    differs |= ground.vertices[i].position != other.parts[0].mesh.vertices[i].position;
    // A normal with y above 0.8 keeps the slope under about 37 degrees.
    ASSERT_GT(ground.vertices[i].normal.y, 0.8f);  // gentle: nothing steep
  }
  EXPECT_TRUE(differs);
  const Bounds bounds = ModelBounds(a);
  // Length runs along z and width along x. The height limit is twice bumpHeight, which leaves room
  // for bumps both above and below the middle level.
  EXPECT_NEAR(bounds.Size().z, 60.0f, 1e-3f);
  EXPECT_NEAR(bounds.Size().x, 20.0f, 1e-3f);
  EXPECT_LE(bounds.Size().y, 2.0f * settings.bumpHeight);
}

// Snow and mud are built from the same settings apart from the theme, so the brightness limits
// test the theme's colours alone.
TEST(Terrain, ThemesColourTheGroundAndBadSizesGiveNoGround) {
  TerrainSettings settings;
  settings.theme = TerrainTheme::kSnow;
  const glm::vec4 snow = MeanColor(BuildTerrainStrip(settings).parts[0].mesh);
  settings.theme = TerrainTheme::kMud;
  const glm::vec4 mud = MeanColor(BuildTerrainStrip(settings).parts[0].mesh);
  EXPECT_GT(Luminance(snow), 0.75f);
  EXPECT_LT(Luminance(mud), 0.4f);

  // Zero, negative, NaN and infinite lengths still give one part, with an empty mesh, so code that
  // reads parts[0] keeps working.
  for (float length : {0.0f, -5.0f, std::nanf(""), INFINITY}) {
    settings.length = length;
    const Model model = BuildTerrainStrip(settings);
    ASSERT_EQ(model.parts.size(), 1u);
    EXPECT_TRUE(model.parts[0].mesh.vertices.empty()) << length;
  }
}

}  // namespace
}  // namespace fl
