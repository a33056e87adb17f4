#pragma once
// Props and buildings, each a one-part model ("Body") standing on y = 0 with its front toward
// +z. The seeded ones vary in size and shape but are the same for the same seed.

#include "platform/art/mesh.h"

#include <cstdint>

namespace fl {

// Flat ring lying just above the ground, white so a renderer can tint and fade it.
Model BuildCaptureRing(float innerRadius, float outerRadius);
// Flat disc with an arrow toward +z, white, for placement and target markers.
Model BuildGroundMarker();
Model BuildHouse();
Model BuildBarbedWire();
Model BuildWatchTower();
Model BuildSandbags();
Model BuildPineTree(std::uint64_t seed);
Model BuildLeafyTree(std::uint64_t seed);
Model BuildBush(std::uint64_t seed);
Model BuildRock(std::uint64_t seed);
Model BuildCrater();

}  // namespace fl
