#pragma once
// Packed tile layers of a ground kept on disk, so each ground is voxelized once instead of at
// every scene load. A file is named by a hash of the walkable geometry and the build settings,
// carries that key and a checksum of its layers, and is used only when every check passes;
// anything else is ignored and the ground voxelized again. Files are written whole under a
// temporary name and renamed, so a reader never sees half of one.

#include "platform/nav/nav_config.h"
#include "platform/nav/walkable_geometry.h"

#include <DetourTileCache.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace fl {

// One packed layer as the tile cache takes it: header, then heights, areas and connections.
using NavLayerBlob = std::vector<unsigned char>;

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
  // then the user's cache). Empty: every ground is voxelized.
  static inline std::vector<std::filesystem::path> search_folders;
  // Where a freshly voxelized ground is kept; empty: nowhere.
  static inline std::filesystem::path save_folder;

  // The key of a ground: changes with any coordinate, triangle or setting that shapes the mesh.
  static std::uint64_t KeyOf(const WalkableGeometry& geometry, const NavConfig& config);
  static std::filesystem::path FileName(std::uint64_t key);

  // The layers stored under `key` in `folder`, if a file there passes every check.
  static std::optional<std::vector<NavLayerBlob>> Load(const std::filesystem::path& folder,
                                                       std::uint64_t key, const NavLayerGrid& grid);
  // Writes the layers under `key` in `folder`; false (and a log line) when it cannot.
  static bool Save(const std::filesystem::path& folder, std::uint64_t key,
                   const std::vector<NavLayerBlob>& layers);
};

// The packed layers of every tile of the ground, tile by tile (z, then x, then layer): from the
// first stored copy that matches, else voxelized now and saved. Empty on a voxelizer failure
// (logged).
std::optional<std::vector<NavLayerBlob>> GroundLayers(const WalkableGeometry& geometry,
                                                      const NavConfig& config,
                                                      const NavLayerGrid& grid,
                                                      dtTileCacheCompressor& compressor);

}  // namespace fl
