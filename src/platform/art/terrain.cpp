/*
 * Builds the ground as a grid shaped by a few seeded sine waves and keeps the latest result.
 * Heights are worked out once per grid point, then each cell becomes two flat triangles coloured
 * from the theme, a second reading of the same waves and a small random tint. Both public
 * functions go through one mutex-guarded cache entry, compared on the whole settings value.
 */
#include "platform/art/terrain.h"

#include "platform/art/mesh_builder.h"
#include "platform/art/model_parts.h"
#include "platform/core/seeded_stream.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace fl {
namespace {

struct ThemeColors {
  glm::vec4 field, fieldAlt, path;
};

ThemeColors ColorsOf(TerrainTheme theme) {
  switch (theme) {
    case TerrainTheme::kSummerFields:
      return {
          {0.42f, 0.56f, 0.25f, 1.0f}, {0.58f, 0.60f, 0.30f, 1.0f}, {0.58f, 0.48f, 0.32f, 1.0f}};
    case TerrainTheme::kMud:
      return {
          {0.36f, 0.28f, 0.19f, 1.0f}, {0.44f, 0.37f, 0.25f, 1.0f}, {0.27f, 0.22f, 0.16f, 1.0f}};
    case TerrainTheme::kSnow:
      return {
          {0.90f, 0.92f, 0.95f, 1.0f}, {0.82f, 0.86f, 0.91f, 1.0f}, {0.70f, 0.70f, 0.72f, 1.0f}};
  }
  return {};
}

// A few long, randomly phased waves: smooth, cheap, and different for every seed.
class Bumps {
 public:
  explicit Bumps(std::uint64_t seed) {
    SeededStream random(seed);
    for (Wave& w : waves_) {
      w.frequency = glm::vec2(random.Range(0.05f, 0.25f), random.Range(0.04f, 0.2f));
      w.phase = random.Range(0.0f, glm::two_pi<float>());
      w.weight = random.Range(0.3f, 1.0f);
    }
  }

  // Roughly in [-1, 1].
  float At(float x, float z) const {
    float sum = 0.0f, total = 0.0f;
    for (const Wave& w : waves_) {
      // The factors reduce to pi, so a wave repeats every 2 / frequency metres along an axis: 0.25
      // gives 8 metres, 0.05 gives 40.
      sum += w.weight * std::sin(w.frequency.x * x * glm::two_pi<float>() * 0.5f +
                                 w.frequency.y * z * glm::two_pi<float>() * 0.5f + w.phase);
      total += w.weight;
    }
    return sum / total;
  }

 private:
  struct Wave {
    glm::vec2 frequency;
    float phase;
    float weight;
  };
  std::array<Wave, 5> waves_{};
};

Model BuildStrip(const TerrainSettings& s) {
  Model model;
  MeshBuilder b;
  // NaN fails these comparisons as well. Rejected settings still get the "Ground" part below, only
  // with an empty mesh.
  const bool valid = s.length > 0.0f && s.width > 0.0f && s.cellSize > 0.0f &&
                     std::isfinite(s.length) && std::isfinite(s.width) &&
                     std::isfinite(s.cellSize) && std::isfinite(s.bumpHeight);
  if (valid) {
    // Rounding up keeps cells no longer than asked until the cap applies: 120 / 1.5 gives 80
    // cells, while 1200 / 1.5 = 800 is cut to 512 cells of about 2.34 metres.
    const int along =
        std::clamp(static_cast<int>(std::ceil(s.length / s.cellSize)), 1, kMaxTerrainCells);
    const int across =
        std::clamp(static_cast<int>(std::ceil(s.width / s.cellSize)), 1, kMaxTerrainCells);
    const Bumps bumps(s.seed);
    const ThemeColors colors = ColorsOf(s.theme);
    // A stream of its own, so the tints do not replay the draws that shaped the waves; the
    // unsigned product may wrap.
    SeededStream tint(s.seed * 0x2545F4914F6CDD1Dull + 7);
    const float halfWidth = s.width * 0.5f;
    // Each grid point once: every cell's corners are its neighbours' too.
    std::vector<glm::vec3> grid;
    grid.reserve(static_cast<std::size_t>(along + 1) * static_cast<std::size_t>(across + 1));
    for (int k = 0; k <= along; ++k) {
      for (int i = 0; i <= across; ++i) {
        const float x = -halfWidth + s.width * static_cast<float>(i) / static_cast<float>(across);
        const float z =
            -s.length * 0.5f + s.length * static_cast<float>(k) / static_cast<float>(along);
        // 0 on the centre line and 1 at either edge. With a bump height of 0.35 the factor below
        // allows about 0.09 in the middle and the full 0.35 at the edges.
        const float side = std::abs(x) / halfWidth;
        grid.emplace_back(x, s.bumpHeight * (0.25f + 0.75f * side) * bumps.At(x, z), z);
      }
    }
    // The index must match the fill order above: k picks the row, and each row holds across + 1
    // points.
    auto point = [&](int i, int k) {
      return grid[static_cast<std::size_t>(k) * static_cast<std::size_t>(across + 1) +
                  static_cast<std::size_t>(i)];
    };
    for (int k = 0; k < along; ++k) {
      for (int i = 0; i < across; ++i) {
        const glm::vec3 a = point(i, k), bx = point(i + 1, k);
        const glm::vec3 c = point(i + 1, k + 1), d = point(i, k + 1);
        const float side = std::abs(0.5f * (a.x + c.x)) / halfWidth;
        // Swapped, stretched and shifted coordinates keep the colour patches from tracing the
        // bumps; the wave value is then moved from [-1, 1] to [0, 1] for the mix.
        const float patch = 0.5f + 0.5f * bumps.At(0.7f * a.z + 13.0f, 1.3f * a.x);
        glm::vec4 base = glm::mix(colors.field, colors.fieldAlt, patch);
        // Fades from path to field colour: a cell at side 0.09 gets half of each.
        if (side < 0.18f) base = glm::mix(colors.path, base, side / 0.18f);
        for (int half = 0; half < 2; ++half) {
          const glm::vec3 shade(base * tint.Range(0.94f, 1.04f));
          const glm::vec4 color(glm::clamp(shade, 0.0f, 1.0f), 1.0f);
          if (half == 0) {
            // Both halves share the diagonal a to c and are ordered so their normals point up: on
            // flat ground d - a is +z and c - a leans to +x, so the cross product is +y.
            b.Triangle(a, d, c, color);
          } else {
            b.Triangle(a, c, bx, color);
          }
        }
      }
    }
  }
  AddPart(model, "Ground", -1, {0.0f, 0.0f, 0.0f}, b.Take());
  return model;
}

}  // namespace

std::shared_ptr<const Model> SharedTerrainStrip(const TerrainSettings& settings) {
  // The last strip only: a scene draws one and walks on the same.
  static std::mutex mutex;
  static TerrainSettings last_settings;
  static std::shared_ptr<const Model> last;
  // Held during the build too, so threads asking for the same strip at once wait for one build.
  const std::lock_guard lock(mutex);
  if (!last || !(last_settings == settings)) {
    // Only the cache's reference is replaced; strips handed out earlier live on with their
    // holders.
    last = std::make_shared<const Model>(BuildStrip(settings));
    last_settings = settings;
  }
  return last;
}

Model BuildTerrainStrip(const TerrainSettings& settings) {
  // Copies the model, so the caller may change it without touching the shared one.
  return *SharedTerrainStrip(settings);
}

}  // namespace fl
