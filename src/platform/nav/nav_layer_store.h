#pragma once
// The tiles of a ground kept on disk, so each ground is voxelized and meshed once instead of at
// every scene load. A file is named by a hash of the walkable geometry and the build settings,
// carries that key and a checksum of its layers, and is used only when every check passes;
// anything else is ignored and the ground voxelized again. Files are written whole under a
// temporary name and renamed, so a reader never sees half of one.

#include "platform/nav/nav_config.h"
#include "platform/nav/walkable_geometry.h"

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fl {

// One packed layer as the tile cache takes it (header, then heights, areas and connections), or
// one mesh tile as the mesh takes it.
using NavLayerBlob = std::vector<unsigned char>;

// A ground's tiles: the packed layers, tile by tile (z, then x, then layer), and the mesh tiles
// the tile cache builds from them with no obstacles, in the order the mesh took them.
struct NavGroundTiles {
  std::vector<NavLayerBlob> layers;
  std::vector<NavLayerBlob> meshTiles;
};

// The grid a ground is voxelized on: bounds and tile counts, as the mesh build computes them.
struct NavLayerGrid {
  glm::vec3 boundsMin{0.0f};
  glm::vec3 boundsMax{0.0f};
  int tilesX = 0;
  int tilesZ = 0;
  int layersPerTile = 0;
};

class NavLayerStore {
 public:
  // Folders searched for a stored ground, in order (built in: the build tree's baked layers,
  // then the user's cache). Empty: every ground is built afresh.
  static inline std::vector<std::filesystem::path> search_folders;
  // Where a freshly built ground is kept; empty: nowhere.
  static inline std::filesystem::path save_folder;

  // The key of a ground: changes with any coordinate, triangle or setting that shapes the mesh.
  static std::uint64_t KeyOf(const WalkableGeometry& geometry, const NavConfig& config);
  static std::filesystem::path FileName(std::uint64_t key);

  // The tiles stored under `key` in `folder`, if a file there passes every check.
  static std::optional<NavGroundTiles> Load(const std::filesystem::path& folder, std::uint64_t key,
                                            const NavLayerGrid& grid);
  // Writes the tiles under `key` in `folder`; false (and a log line) when it cannot.
  static bool Save(const std::filesystem::path& folder, std::uint64_t key,
                   const NavGroundTiles& tiles);
};

// Fills the empty `cache` and `mesh` with the ground: from the first stored copy that matches,
// else built now (and saved). "" or why it failed.
std::string FillGround(const WalkableGeometry& geometry, const NavConfig& config,
                       const NavLayerGrid& grid, dtTileCache& cache, dtNavMesh& mesh,
                       dtTileCacheCompressor& compressor);

}  // namespace fl
