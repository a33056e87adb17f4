#include "platform/art/flag.h"

#include "platform/art/insignia.h"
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

bool Inside(const std::vector<glm::vec2>& outline, glm::vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const glm::vec2 a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Colour of the cloth at a point, measured from the cloth's centre.
glm::vec4 ClothColor(FlagOwner owner, glm::vec2 p) {
  switch (owner) {
    case FlagOwner::kNeutral:
      return palette::kWhite;
    case FlagOwner::kUs:
      return Inside(StarOutline(0.3f), p) ? palette::kWhite : palette::kUsOlive;
    case FlagOwner::kGerman:
      if (Inside(CrossOutline(0.24f, 0.1f), p)) return palette::kBlack;
      if (Inside(CrossOutline(0.3f, 0.2f), p)) return palette::kWhite;
      return palette::kGerFieldGrey;
  }
  return palette::kWhite;
}

Mesh Cloth(FlagOwner owner) {
  MeshBuilder b;
  const glm::vec2 center(kClothWidth * 0.5f, -kClothHeight * 0.5f);
  auto corner = [](int column, int row) {
    return glm::vec3(kClothWidth * static_cast<float>(column) / kColumns,
                     -kClothHeight * static_cast<float>(row) / kRows, 0.0f);
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const glm::vec3 a = corner(column, row), b1 = corner(column + 1, row);
      const glm::vec3 c = corner(column + 1, row + 1), d = corner(column, row + 1);
      for (const auto& [p, q, r] : {std::array{a, b1, c}, std::array{a, c, d}}) {
        const glm::vec2 mid = glm::vec2((p + q + r) / 3.0f) - center;
        const glm::vec4 color = ClothColor(owner, mid);
        b.Triangle(p, q, r, color);  // faces -z
        b.Triangle(p, r, q, color);  // faces +z
      }
    }
  }
  return b.Take();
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
  AddPart(model, "Cloth", pole, {0.03f, kPoleHeight - 0.05f, 0.0f}, Cloth(owner));
  return model;
}

std::vector<Mesh> WaveCloth(const Mesh& cloth, int frameCount, const ClothWave& wave) {
  std::vector<Mesh> frames;
  if (frameCount < 1) return frames;
  const Bounds bounds = MeshBounds(cloth);
  const float width = bounds.Size().x;
  const float wavelength = wave.wavelength > 0.0f ? wave.wavelength : 1.0f;
  frames.reserve(static_cast<std::size_t>(frameCount));
  for (int f = 0; f < frameCount; ++f) {
    const float phase = static_cast<float>(f) / static_cast<float>(frameCount);
    Mesh frame = cloth;
    for (Vertex& v : frame.vertices) {
      const float along = v.position.x - bounds.min.x;
      const float reach = width > 0.0f ? along / width : 0.0f;
      const float angle = glm::two_pi<float>() * (along / wavelength - phase);
      v.position.z += wave.amplitude * reach * std::sin(angle);
      // The free edge sags a little when the cloth swings back.
      v.position.y -= 0.25f * wave.amplitude * reach * (1.0f - std::cos(angle)) * 0.5f;
    }
    RecomputeFlatNormals(frame);
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace fl
