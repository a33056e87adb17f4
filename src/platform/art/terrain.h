#pragma once
// The battlefield strip: one part "Ground", centred on the origin, `length` along z and
// `width` along x, with gentle bumps that grow toward the sides so the middle stays easy
// to walk. The same settings give the same strip.

#include "platform/art/mesh.h"

#include <cstdint>
#include <memory>

namespace fl {

enum class TerrainTheme { kSummerFields, kMud, kSnow };

struct TerrainSettings {
  float length = 120.0f;  // metres along z  [Limit: > 0]
  float width = 30.0f;    // metres along x  [Limit: > 0]
  float cellSize = 1.5f;  // metres per grid cell  [Limit: > 0]
  float bumpHeight = 0.35f;
  TerrainTheme theme = TerrainTheme::kSummerFields;
  std::uint64_t seed = 1;

  bool operator==(const TerrainSettings&) const = default;
};

// Sizes outside the limits give an empty ground; the grid is capped at kMaxTerrainCells cells
// per side (bigger strips get coarser cells).
inline constexpr int kMaxTerrainCells = 512;
Model BuildTerrainStrip(const TerrainSettings& settings);
// The same strip, shared: the one last built is kept, so drawing a ground and walking on it
// build it once.
std::shared_ptr<const Model> SharedTerrainStrip(const TerrainSettings& settings);

}  // namespace fl
