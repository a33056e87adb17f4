#pragma once
// Voxelizes the walkable geometry one tile at a time and packs each tile's ground layers for
// the tile cache, which later turns them (minus the obstacles) into navigation polygons.

#include "platform/nav/nav_config.h"
#include "platform/nav/nav_layer_store.h"
#include "platform/nav/recast_log.h"
#include "platform/nav/walkable_geometry.h"

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <glm/vec3.hpp>

#include <vector>

namespace fl {

class TileLayerBuilder {
 public:
  // Cells left around each tile so walls just outside it still erode its edge.
  static int BorderCells(const NavConfig& config);

  TileLayerBuilder(const WalkableGeometry& geometry, const NavConfig& config, glm::vec3 boundsMin,
                   glm::vec3 boundsMax);

  // Appends the packed layers of tile (tx, tz); false (and a log line) when the voxelizer fails.
  bool BuildTile(int tx, int tz, dtTileCacheCompressor& compressor,
                 std::vector<NavLayerBlob>& layers);

 private:
  bool VoxelizeTile(rcHeightfieldLayerSet& layers, const float* tileMin, const float* tileMax);
  void TrianglesInside(const float* tileMin, const float* tileMax);

  const WalkableGeometry& geometry_;
  rcConfig voxels_{};
  glm::vec3 boundsMin_;
  RecastLog log_;
  std::vector<float> triangleBounds_;  // per triangle: min x, min z, max x, max z
  std::vector<int> tileTriangles_;
  std::vector<unsigned char> tileAreas_;
};

}  // namespace fl
