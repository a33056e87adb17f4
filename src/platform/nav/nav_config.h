#pragma once
// How the navigation mesh is voxelized and how many agents and obstacles it serves.

namespace fl {

struct NavConfig {
  // The mesh keeps this far from walls and drops; obstacles are widened by it too.
  float agentRadius = 0.4f;  // [Limit: > 0] [Units: m]
  // Free space an agent needs above the ground.
  float agentHeight = 2.0f;  // [Limit: > 0] [Units: m]
  // Highest step an agent walks up.
  float maxClimb = 0.4f;  // [Limit: >= 0] [Units: m]
  // Steepest walkable ground.
  float maxSlopeDegrees = 45.0f;  // [Limit: 0 <= value < 90] [Units: degrees]
  // Voxel width; smaller gives a finer mesh and a slower build.
  float cellSize = 0.2f;  // [Limit: > 0] [Units: m]
  // Voxel height.
  float cellHeight = 0.1f;  // [Limit: > 0] [Units: m]
  // Tile edge. One frame rebuilds at most one tile, so this bounds an obstacle change's cost.
  int tileSizeCells = 48;  // [Limit: 8 <= value, value + 2 * border <= 255] [Units: cells]
  // Agents alive at once.
  int maxAgents = 2500;  // [Limit: 1 <= value <= 65535]
  // Largest agent radius the crowd plans its neighbour searches for.
  float maxAgentRadius = 2.0f;  // [Limit: > 0] [Units: m]
  // Obstacles alive at once, enabled or not.
  int maxObstacles = 256;  // [Limit: 1 <= value <= 16000]
};

}  // namespace fl
