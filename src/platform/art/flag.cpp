/*
 * Builds a flag as a pole part with a cloth part beneath it in the hierarchy, and bakes the
 * cloth's waving into a list of meshes. Cloth makes a flat grid with texture coordinates;
 * WaveCloth copies that flat mesh for each frame and moves its corners, so the picture stretches
 * with the cloth.
 */
#include "platform/art/flag.h"

#include "platform/art/mesh_builder.h"
#include "platform/art/model_parts.h"
#include "platform/art/palette.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace fl {
namespace {

constexpr float kPoleHeight = 3.2f;
constexpr float kClothWidth = 1.2f;
constexpr float kClothHeight = 0.8f;
constexpr int kColumns = 24;
constexpr int kRows = 16;

const char* ClothPicture(FlagOwner owner) {
  switch (owner) {
    case FlagOwner::kUs:
      return "ui/cloth_us";
    case FlagOwner::kGerman:
      return "ui/cloth_ger";
    case FlagOwner::kNeutral:
      break;
  }
  // Neutral and any value outside the enum end up here.
  return "ui/cloth_neutral";
}

// The emblem comes from the cloth's picture; the grid is only fine enough to wave. The two faces
// sit a hair apart: coinciding, their opposite lighting fought for the same pixels in dashes.
Mesh Cloth() {
  constexpr float kHalfGap = 0.004f;
  MeshBuilder b;
  // Corners run from (0, 0) at the pole's top edge to (1.2, -0.8) at column 24, row 16.
  auto corner = [](int column, int row, float z) {
    return glm::vec3(kClothWidth * static_cast<float>(column) / kColumns,
                     -kClothHeight * static_cast<float>(row) / kRows, z);
  };
  for (float z : {-kHalfGap, kHalfGap}) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const glm::vec3 a = corner(column, row, z), b1 = corner(column + 1, row, z);
        const glm::vec3 c = corner(column + 1, row + 1, z), d = corner(column, row + 1, z);
        // Each cell is cut along its a–c diagonal into two triangles. Swapping the last two
        // corners reverses the winding and so turns the face round.
        for (const auto& [p, q, r] : {std::array{a, b1, c}, std::array{a, c, d}}) {
          if (z < 0.0f) {
            b.Triangle(p, q, r, glm::vec4(1.0f));  // faces -z
          } else {
            b.Triangle(p, r, q, glm::vec4(1.0f));  // faces +z
          }
        }
      }
    }
  }
  Mesh mesh = b.Take();
  for (Vertex& v : mesh.vertices) {
    // Taken from the flat shape, before any waving. y is negated because the cloth hangs down: x =
    // 0.6, y = -0.2 gives (0.5, 0.25). Both faces share the mapping, so the back shows the picture
    // mirrored.
    v.uv = {v.position.x / kClothWidth, -v.position.y / kClothHeight};
  }
  return mesh;
}

Mesh Pole() {
  MeshBuilder b;
  b.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, kPoleHeight, 0.0f}, 0.04f, 6, palette::kPoleWood);
  b.Sphere({0.0f, kPoleHeight + 0.04f, 0.0f}, glm::vec3(0.06f), 6, 4, palette::kBrass);
  b.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.15f, 0.0f}, 0.25f, 0.12f, 8, palette::kRock);
  return b.Take();
}

}  // namespace

Model BuildFlag(FlagOwner owner) {
  Model model;
  const int pole = AddPart(model, "Pole", -1, {0.0f, 0.0f, 0.0f}, Pole());
  // The position is relative to the pole, so the cloth hangs from 3.15 m down to 2.35 m.
  const int cloth = AddPart(model, "Cloth", pole, {0.03f, kPoleHeight - 0.05f, 0.0f}, Cloth());
  model.parts[static_cast<std::size_t>(cloth)].picture = ClothPicture(owner);
  return model;
}

std::vector<Mesh> WaveCloth(const Mesh& cloth, int frameCount, const ClothWave& wave) {
  std::vector<Mesh> frames;
  if (frameCount < 1) return frames;
  const Bounds bounds = MeshBounds(cloth);
  const float width = bounds.Size().x;
  // A wavelength of zero or less falls back to 1 m, which keeps the division below valid.
  const float wavelength = wave.wavelength > 0.0f ? wave.wavelength : 1.0f;
  frames.reserve(static_cast<std::size_t>(frameCount));
  for (int f = 0; f < frameCount; ++f) {
    // The phase stops short of 1: four frames get 0, 0.25, 0.5 and 0.75. A fifth would be a whole
    // turn and repeat frame 0, so playing the list round has no doubled frame.
    const float phase = static_cast<float>(f) / static_cast<float>(frameCount);
    Mesh frame = cloth;
    for (Vertex& v : frame.vertices) {
      const float along = v.position.x - bounds.min.x;
      const float reach = width > 0.0f ? along / width : 0.0f;
      // Subtracting the phase makes the wave travel away from the pole. x is never changed, so the
      // angle depends on the flat shape alone.
      const float angle = glm::two_pi<float>() * (along / wavelength - phase);
      v.position.z += wave.amplitude * reach * std::sin(angle);
      // The free edge sags a little when the cloth swings back.
      v.position.y -= 0.25f * wave.amplitude * reach * (1.0f - std::cos(angle)) * 0.5f;
    }
    // The copied normals belong to the flat cloth and would light the waves as if they were level.
    RecomputeFlatNormals(frame);
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace fl
