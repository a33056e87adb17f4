/*
 * Turns walkable geometry into a tiled Detour mesh and forwards obstacle and agent calls to the
 * parts that work on it. A build checks its input, sizes a grid, fills the tile cache and mesh,
 * then hands the mesh to the point search and the crowd. The obstacle, agent and query calls test
 * the built flag first, so before a successful build they return a status or a neutral value.
 * Update carves obstacles before it moves agents, and both work on the same mesh.
 */
#include "platform/nav/nav_world.h"

#include "platform/core/log.h"
#include "platform/nav/nav_layer_store.h"
#include "platform/nav/tile_layer_builder.h"

#include <DetourCommon.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace fl {

namespace {

// Room for ramps and bridges stacking ground above ground within one tile.
constexpr int kLayersPerTile = 8;
// Polygon references are 32 bits: 10 or more for the salt, the rest split between tile and polygon.
constexpr int kTileAndPolygonBits = 22;
// 14 bits allow 16384 layers, which is 2048 tiles at 8 layers each. That leaves 22 - 14 = 8 bits,
// so 256 polygons per tile on the largest grounds.
constexpr int kMaxTileBits = 14;
// Cells along one side of the grid; the tile numbering runs out long before this.
constexpr double kMaxGridCells = 1 << 20;

// The first limit the config breaks, or empty.
std::string ConfigProblem(const NavConfig& c) {
  // The float checks are written as negated comparisons because a NaN makes every comparison
  // false: `!(x > 0)` rejects it, while `x <= 0` would let it through.
  if (!(c.agentRadius > 0.0f)) return "agentRadius must be > 0";
  if (!(c.agentHeight > 0.0f)) return "agentHeight must be > 0";
  if (!(c.maxClimb >= 0.0f)) return "maxClimb must be >= 0";
  if (!(c.maxSlopeDegrees >= 0.0f && c.maxSlopeDegrees < 90.0f)) {
    return "maxSlopeDegrees must be in [0, 90)";
  }
  if (!(c.cellSize > 0.0f)) return "cellSize must be > 0";
  if (!(c.cellHeight > 0.0f)) return "cellHeight must be > 0";
  if (!(c.agentHeight >= 3.0f * c.cellHeight)) return "agentHeight must be at least 3 cellHeight";
  // Comes after the cellSize check, so the division is by a positive number, and before
  // BorderCells, so the border stays a small cell count.
  if (!(c.agentRadius / c.cellSize <= 100.0f)) return "agentRadius / cellSize must be <= 100";
  const int border = TileLayerBuilder::BorderCells(c);
  // With a radius of 0.5 and cells of 0.25 the border is 2 + 3 = 5 cells, so a tile may have at
  // most 245 cells a side.
  if (c.tileSizeCells < 8 || c.tileSizeCells + 2 * border > 255) {
    return "tileSizeCells must be >= 8 and tileSizeCells + 2 * (agentRadius / cellSize + 3) <= 255";
  }
  if (c.maxAgents < 1 || c.maxAgents > 65535) return "maxAgents must be in [1, 65535]";
  if (!(c.maxAgentRadius > 0.0f)) return "maxAgentRadius must be > 0";
  if (c.maxObstacles < 1 || c.maxObstacles > 16000) return "maxObstacles must be in [1, 16000]";
  return {};
}

// Filling the mesh can succeed and still leave nothing to walk on. Unused tile slots have a null
// header, and a tile may hold zero polygons, so both are tested.
bool HasPolygons(const dtNavMesh& mesh) {
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile->header && tile->header->polyCount > 0) return true;
  }
  return false;
}

}  // namespace

// The shared way out of a failed build. The crowd is cleared before the mesh is released because
// it was initialised on that mesh.
NavStatus NavWorld::Fail(NavStatus status, std::string_view why) {
  log::Error("navigation: mesh build failed: {}", why);
  built_ = false;
  crowd_.Clear();
  cache_.reset();
  mesh_.reset();
  return status;
}

// The earlier world is dropped before the input is checked, so a refused build leaves no old mesh
// to walk on.
NavStatus NavWorld::Build(const WalkableGeometry& geometry, const NavConfig& config) {
  built_ = false;
  crowd_.Clear();
  cache_.reset();
  mesh_.reset();
  if (const std::string problem = BuildProblem(geometry, config); !problem.empty()) {
    return Fail(NavStatus::kInvalidArgument, problem);
  }
  return BuildTiles(geometry, config);
}

// The order matters: GridOf divides by cellSize and tileSizeCells, so the config is checked first,
// and rcCalcBounds reads the first vertex, so empty geometry must be turned away before it.
std::string NavWorld::BuildProblem(const WalkableGeometry& geometry, const NavConfig& config) {
  if (std::string problem = ConfigProblem(config); !problem.empty()) return problem;
  if (!geometry.Valid()) {
    return "geometry has an index outside its vertices or a non-finite coordinate";
  }
  if (geometry.Empty()) return "no walkable triangles given";
  return GridOf(geometry, config).problem;
}

NavWorld::Grid NavWorld::GridOf(const WalkableGeometry& geometry, const NavConfig& config) {
  Grid grid;
  rcCalcBounds(geometry.Coordinates().data(), geometry.VertexCount(), &grid.boundsMin.x,
               &grid.boundsMax.x);
  // Recast counts cells in int: measure first, so a huge ground fails here instead of
  // overflowing inside the rasteriser.
  const double spanX = (static_cast<double>(grid.boundsMax.x) - grid.boundsMin.x) / config.cellSize;
  const double spanZ = (static_cast<double>(grid.boundsMax.z) - grid.boundsMin.z) / config.cellSize;
  // At a cellSize of 0.25 the limit of 1048576 cells is 262144 m a side. The negated form also
  // catches a span that is not a number.
  if (!(spanX <= kMaxGridCells && spanZ <= kMaxGridCells)) {
    grid.problem = "the ground spans too many cells; raise cellSize or make the ground smaller";
    return grid;
  }
  int cellsX = 0, cellsZ = 0;
  rcCalcGridSize(&grid.boundsMin.x, &grid.boundsMax.x, config.cellSize, &cellsX, &cellsZ);
  const int tileSize = config.tileSizeCells;
  // Rounds up so a partly covered tile counts: 100 cells in tiles of 48 give 147 / 48 = 3. Ground
  // with no width along an axis has zero cells there and still gets one tile.
  grid.tilesX = std::max(1, (cellsX + tileSize - 1) / tileSize);
  grid.tilesZ = std::max(1, (cellsZ + tileSize - 1) / tileSize);
  // Widened before multiplying: at the cell limit with 8-cell tiles each side has 131072 tiles,
  // and the product with the layers is 2^37, too big for an int.
  grid.maxTiles = static_cast<long long>(grid.tilesX) * grid.tilesZ * kLayersPerTile;
  // 45 by 45 tiles (2025) fit, 46 by 45 (2070) do not.
  if (grid.maxTiles > (1LL << kMaxTileBits)) {
    grid.problem = fmt::format(
        "the ground spans too many tiles ({} by {}, at most {} in all); raise cellSize or"
        " tileSizeCells, or make the ground smaller",
        grid.tilesX, grid.tilesZ, (1LL << kMaxTileBits) / kLayersPerTile);
  }
  return grid;
}

NavStatus NavWorld::BuildTiles(const WalkableGeometry& geometry, const NavConfig& config) {
  const Grid grid = GridOf(geometry, config);
  if (!grid.problem.empty()) return Fail(NavStatus::kInvalidArgument, grid.problem);
  const glm::vec3 boundsMin = grid.boundsMin, boundsMax = grid.boundsMax;
  const int tileSize = config.tileSizeCells;
  const int tilesX = grid.tilesX, tilesZ = grid.tilesZ;
  const long long maxTiles = grid.maxTiles;
  // Bits needed to number the tiles. A 3 by 3 grid has 72 layers, rounded up to 128, so 7 bits,
  // which leaves 15 bits or 32768 polygons per tile.
  const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(maxTiles))));

  dtTileCacheParams cacheParams{};
  dtVcopy(cacheParams.orig, &boundsMin.x);
  cacheParams.cs = config.cellSize;
  cacheParams.ch = config.cellHeight;
  cacheParams.width = tileSize;
  cacheParams.height = tileSize;
  cacheParams.walkableHeight = config.agentHeight;
  cacheParams.walkableRadius = config.agentRadius;
  cacheParams.walkableClimb = config.maxClimb;
  cacheParams.maxSimplificationError = 1.3f;
  cacheParams.maxTiles = static_cast<int>(maxTiles);
  // Removed obstacles hold their slot until their tiles are rebuilt.
  cacheParams.maxObstacles = 2 * config.maxObstacles;

  dtNavMeshParams meshParams{};
  dtVcopy(meshParams.orig, &boundsMin.x);
  // Tile size in metres; with the shared origin it makes tile (x, z) cover the same ground in the
  // cache and in the mesh.
  meshParams.tileWidth = static_cast<float>(tileSize) * config.cellSize;
  meshParams.tileHeight = meshParams.tileWidth;
  meshParams.maxTiles = static_cast<int>(maxTiles);
  meshParams.maxPolys = 1 << (kTileAndPolygonBits - tileBits);

  cache_.reset(dtAllocTileCache());
  mesh_.reset(dtAllocNavMesh());
  // The cache keeps pointers to the three hook members, so they must outlive it; they are declared
  // before it in the class and therefore destroyed after it.
  if (!cache_ || !mesh_ ||
      dtStatusFailed(cache_->init(&cacheParams, &cacheAlloc_, &layerCopy_, &polygonFlags_)) ||
      dtStatusFailed(mesh_->init(&meshParams))) {
    return Fail(NavStatus::kBuildFailed, "out of memory for the tile cache or the mesh");
  }

  if (const std::string problem =
          FillGround(geometry, config, {boundsMin, boundsMax, tilesX, tilesZ, kLayersPerTile},
                     *cache_, *mesh_, layerCopy_);
      !problem.empty()) {
    return Fail(NavStatus::kBuildFailed, problem);
  }
  if (!HasPolygons(*mesh_)) {
    return Fail(NavStatus::kBuildFailed,
                "no walkable ground: triangles must run clockwise seen from above, be flatter "
                "than maxSlopeDegrees and leave agentHeight of free space");
  }

  // The wider of the two wins: a radius of 0.5 with cells of 0.25 gives 2 m, and cellSize decides
  // only when it exceeds the radius.
  const float nearRadius = std::max(4.0f * config.agentRadius, 4.0f * config.cellSize);
  if (!search_.Init(*mesh_, boundsMin, boundsMax, nearRadius) || !crowd_.Init(*mesh_, config)) {
    return Fail(NavStatus::kBuildFailed, "out of memory for the crowd or the queries");
  }
  obstacles_.Reset(config.agentRadius, config.maxObstacles);
  // Set last, since this flag opens the mesh, search and crowd to callers.
  built_ = true;
  return NavStatus::kOk;
}

// Agents move on the mesh as carved this frame. A zero, negative or non-finite dt skips the agents
// but still carves, so repeated calls with 0 work through queued obstacles while agents stand
// still.
void NavWorld::Update(float dt) {
  if (!Built()) return;
  obstacles_.Apply(*cache_, *mesh_);
  if (dt > 0.0f && std::isfinite(dt)) crowd_.Update(dt, search_);
}

// Empty both before a build and when the search finds nothing.
std::optional<glm::vec3> NavWorld::NearestPoint(glm::vec3 point) const {
  if (!Built()) return std::nullopt;
  const auto found = search_.Nearest(point);
  if (!found) return std::nullopt;
  return found->position;
}

NavResult<NavObstacleId> NavWorld::AddObstacle(const NavCylinder& cylinder, bool enabled) {
  if (!Built()) return {NavStatus::kNotBuilt};
  return obstacles_.Add(cylinder, enabled, *cache_);
}

NavResult<NavObstacleId> NavWorld::AddObstacle(const NavBox& box, bool enabled) {
  if (!Built()) return {NavStatus::kNotBuilt};
  return obstacles_.Add(box, enabled, *cache_);
}

NavStatus NavWorld::RemoveObstacle(NavObstacleId id) {
  return Built() ? obstacles_.Remove(id) : NavStatus::kNotBuilt;
}

NavStatus NavWorld::SetObstacleEnabled(NavObstacleId id, bool enabled) {
  return Built() ? obstacles_.SetEnabled(id, enabled) : NavStatus::kNotBuilt;
}

NavResult<NavAgentId> NavWorld::AddAgent(glm::vec3 position, const NavAgentParams& params) {
  if (!Built()) return {NavStatus::kNotBuilt};
  return crowd_.Add(position, params, search_);
}

NavStatus NavWorld::RemoveAgent(NavAgentId id) {
  return Built() ? crowd_.Remove(id) : NavStatus::kNotBuilt;
}

NavStatus NavWorld::SetDestination(NavAgentId id, glm::vec3 point) {
  return Built() ? crowd_.SetDestination(id, point, search_) : NavStatus::kNotBuilt;
}

NavStatus NavWorld::SetSpeed(NavAgentId id, float speed) {
  // HasAgent is false in both cases, so Built tells them apart. The check comes first because
  // Params answers an unknown id with defaults, which would then be taken for the agent's own
  // values.
  if (!HasAgent(id)) return Built() ? NavStatus::kUnknownId : NavStatus::kNotBuilt;
  NavAgentParams params = crowd_.Params(id);
  params.speed = speed;
  return crowd_.SetParams(id, params);
}

NavStatus NavWorld::SetAngularSpeed(NavAgentId id, float degreesPerSecond) {
  if (!HasAgent(id)) return Built() ? NavStatus::kUnknownId : NavStatus::kNotBuilt;
  NavAgentParams params = crowd_.Params(id);
  params.angularSpeedDegrees = degreesPerSecond;
  return crowd_.SetParams(id, params);
}

// Replaces the whole set, while SetSpeed and SetAngularSpeed read the current values, change one
// and write them back through the same crowd call.
NavStatus NavWorld::SetParams(NavAgentId id, const NavAgentParams& params) {
  return Built() ? crowd_.SetParams(id, params) : NavStatus::kNotBuilt;
}

NavStatus NavWorld::SetVelocity(NavAgentId id, glm::vec3 velocity) {
  return Built() ? crowd_.SetVelocity(id, velocity) : NavStatus::kNotBuilt;
}

NavStatus NavWorld::SetFacing(NavAgentId id, float yawDegrees) {
  return Built() ? crowd_.SetFacing(id, yawDegrees) : NavStatus::kNotBuilt;
}

NavStatus NavWorld::Warp(NavAgentId id, glm::vec3 position) {
  return Built() ? crowd_.Warp(id, position, search_) : NavStatus::kNotBuilt;
}

// This and the readers below give the same neutral values for an unbuilt world as for an unknown
// id; HasAgent tells a real zero from a missing agent.
NavAgentParams NavWorld::Params(NavAgentId id) const {
  return Built() ? crowd_.Params(id) : NavAgentParams{};
}
glm::vec3 NavWorld::Position(NavAgentId id) const {
  return Built() ? crowd_.Position(id) : glm::vec3(0.0f);
}
glm::vec3 NavWorld::Velocity(NavAgentId id) const {
  return Built() ? crowd_.Velocity(id) : glm::vec3(0.0f);
}
float NavWorld::FacingDegrees(NavAgentId id) const {
  return Built() ? crowd_.FacingDegrees(id) : 0.0f;
}
glm::vec3 NavWorld::Destination(NavAgentId id) const {
  return Built() ? crowd_.Destination(id) : glm::vec3(0.0f);
}
bool NavWorld::HasPath(NavAgentId id) const {
  return Built() && crowd_.HasPath(id);
}
bool NavWorld::PathPending(NavAgentId id) const {
  return Built() && crowd_.PathPending(id);
}
bool NavWorld::PathIsPartial(NavAgentId id) const {
  return Built() && crowd_.PathIsPartial(id);
}
bool NavWorld::Reached(NavAgentId id) const {
  return Built() && crowd_.Reached(id);
}
// Takes the search as well, which the other readers do not need.
float NavWorld::RemainingDistance(NavAgentId id) const {
  return Built() ? crowd_.RemainingDistance(id, search_) : 0.0f;
}

}  // namespace fl
