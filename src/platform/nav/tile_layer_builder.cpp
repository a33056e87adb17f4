/*
 * Turns world triangles into packed ground layers, one square tile at a time. The constructor
 * converts the settings from world units to cells and stores a flat bounding box per triangle.
 * BuildTile places a tile, has VoxelizeTile run the Recast steps on the triangles TrianglesInside
 * picks, and packs the result. The geometry is held by reference and must stay alive and
 * unchanged, since the boxes are computed once. The triangle and area buffers are reused between
 * tiles, so a builder can work on only one tile at a time.
 */
#include "platform/nav/tile_layer_builder.h"

#include "platform/core/log.h"
#include "platform/nav/detour_handles.h"

#include <algorithm>
#include <cmath>

namespace fl {

int TileLayerBuilder::BorderCells(const NavConfig& config) {
  return static_cast<int>(std::ceil(config.agentRadius / config.cellSize)) + 3;
}

TileLayerBuilder::TileLayerBuilder(const WalkableGeometry& geometry, const NavConfig& config,
                                   glm::vec3 boundsMin, glm::vec3 boundsMax)
    : geometry_(geometry), boundsMin_(boundsMin) {
  voxels_.cs = config.cellSize;
  voxels_.ch = config.cellHeight;
  voxels_.walkableSlopeAngle = config.maxSlopeDegrees;
  // Height and radius round up while climb rounds down, so rounding never flatters the agent: with
  // cells 0.25 high, a height of 1.8 becomes 8 cells and a climb of 0.6 becomes 2.
  voxels_.walkableHeight = static_cast<int>(std::ceil(config.agentHeight / config.cellHeight));
  voxels_.walkableClimb = static_cast<int>(std::floor(config.maxClimb / config.cellHeight));
  voxels_.walkableRadius = static_cast<int>(std::ceil(config.agentRadius / config.cellSize));
  voxels_.tileSize = config.tileSizeCells;
  voxels_.borderSize = BorderCells(config);
  // The grid spans the tile plus a border on both sides: 48 cells with a border of 6 make 60.
  // Height here is the cell count along z, not upwards.
  voxels_.width = voxels_.tileSize + 2 * voxels_.borderSize;
  voxels_.height = voxels_.width;
  voxels_.bmin[1] = boundsMin.y;
  voxels_.bmax[1] = boundsMax.y;

  const std::vector<float>& xyz = geometry.Coordinates();
  const std::vector<int>& tris = geometry.Triangles();
  triangleBounds_.reserve(tris.size() / 3 * 4);
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    float lo[2] = {xyz[tris[t] * 3], xyz[tris[t] * 3 + 2]};
    float hi[2] = {lo[0], lo[1]};
    for (int k = 1; k < 3; ++k) {
      const float x = xyz[tris[t + k] * 3], z = xyz[tris[t + k] * 3 + 2];
      lo[0] = std::min(lo[0], x), lo[1] = std::min(lo[1], z);
      hi[0] = std::max(hi[0], x), hi[1] = std::max(hi[1], z);
    }
    triangleBounds_.insert(triangleBounds_.end(), {lo[0], lo[1], hi[0], hi[1]});
  }
}

void TileLayerBuilder::TrianglesInside(const float* tileMin, const float* tileMax) {
  tileTriangles_.clear();
  const std::vector<int>& tris = geometry_.Triangles();
  for (std::size_t t = 0; t * 4 < triangleBounds_.size(); ++t) {
    const float* b = &triangleBounds_[t * 4];
    // Compares boxes only, so a triangle that merely touches the tile is kept and the rasterizer
    // clips it. Index 1 of a box is z, which is index 2 of a tile corner.
    if (b[0] > tileMax[0] || b[2] < tileMin[0] || b[1] > tileMax[2] || b[3] < tileMin[2]) continue;
    tileTriangles_.insert(tileTriangles_.end(), {tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]});
  }
}

bool TileLayerBuilder::VoxelizeTile(rcHeightfieldLayerSet& layers, const float* tileMin,
                                    const float* tileMax) {
  HeightfieldHandle solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&log_, *solid, voxels_.width, voxels_.height, tileMin, tileMax,
                                     voxels_.cs, voxels_.ch)) {
    return false;
  }
  TrianglesInside(tileMin, tileMax);
  const int count = static_cast<int>(tileTriangles_.size() / 3);
  // Marking only sets triangles that are flat enough and leaves the others alone, so the previous
  // tile's marks must be wiped first.
  tileAreas_.assign(static_cast<std::size_t>(count), RC_NULL_AREA);
  const float* xyz = geometry_.Coordinates().data();
  rcMarkWalkableTriangles(&log_, voxels_.walkableSlopeAngle, xyz, geometry_.VertexCount(),
                          tileTriangles_.data(), count, tileAreas_.data());
  if (!rcRasterizeTriangles(&log_, xyz, geometry_.VertexCount(), tileTriangles_.data(),
                            tileAreas_.data(), count, *solid, voxels_.walkableClimb)) {
    return false;
  }
  // This filter can make spans walkable while the next two only take that away, so it has to run
  // before them.
  rcFilterLowHangingWalkableObstacles(&log_, voxels_.walkableClimb, *solid);
  rcFilterLedgeSpans(&log_, voxels_.walkableHeight, voxels_.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&log_, voxels_.walkableHeight, *solid);

  CompactHeightfieldHandle compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&log_, voxels_.walkableHeight, voxels_.walkableClimb,
                                             *solid, *compact)) {
    return false;
  }
  // Erosion comes first because building the layers drops the border cells that erosion needs.
  return rcErodeWalkableArea(&log_, voxels_.walkableRadius, *compact) &&
         rcBuildHeightfieldLayers(&log_, *compact, voxels_.borderSize, voxels_.walkableHeight,
                                  layers);
}

bool TileLayerBuilder::BuildTile(int tx, int tz, dtTileCacheCompressor& compressor,
                                 std::vector<NavLayerBlob>& packed) {
  const float tileWorld = static_cast<float>(voxels_.tileSize) * voxels_.cs;
  const float border = static_cast<float>(voxels_.borderSize) * voxels_.cs;
  // The box starts one border before the tile. With bounds at x = 10, tiles 12 wide and a border
  // of 1.5, tile 2 runs from 10 + 24 - 1.5 = 32.5 to 47.5, overlapping its neighbours.
  const float tileMin[3] = {boundsMin_.x + static_cast<float>(tx) * tileWorld - border,
                            voxels_.bmin[1],
                            boundsMin_.z + static_cast<float>(tz) * tileWorld - border};
  const float tileMax[3] = {tileMin[0] + tileWorld + 2 * border, voxels_.bmax[1],
                            tileMin[2] + tileWorld + 2 * border};

  LayerSetHandle layers(rcAllocHeightfieldLayerSet());
  if (!layers || !VoxelizeTile(*layers, tileMin, tileMax)) {
    log::Error("navigation: voxelizing tile ({}, {}) failed", tx, tz);
    return false;
  }
  for (int i = 0; i < layers->nlayers; ++i) {
    const rcHeightfieldLayer& layer = layers->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = i;
    std::copy(layer.bmin, layer.bmin + 3, header.bmin);
    std::copy(layer.bmax, layer.bmax + 3, header.bmax);
    // The header keeps cell counts in single bytes, so a tile side must not exceed 255 cells.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);

    unsigned char* data = nullptr;
    int size = 0;
    // On failure the layers packed so far stay in `packed`; the caller has to expect a partial
    // tile there.
    if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas,
                                             layer.cons, &data, &size))) {
      log::Error("navigation: packing layer {} of tile ({}, {}) failed", i, tx, tz);
      return false;
    }
    packed.emplace_back(data, data + size);
    // Detour allocated this buffer for the caller, so it goes back through dtFree once the blob is
    // built.
    dtFree(data);
  }
  return true;
}

}  // namespace fl
