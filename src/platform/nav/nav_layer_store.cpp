#include "platform/nav/nav_layer_store.h"

#include "platform/core/log.h"
#include "platform/nav/tile_layer_builder.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <system_error>

namespace fl {
namespace {

// Raised whenever the file layout, the way layers are voxelized or the way mesh tiles are built
// from them (simplification error, polygon flags) changes.
constexpr std::uint32_t kFormatVersion = 2;
constexpr char kMagic[8] = {'F', 'L', 'N', 'A', 'V', 'L', 'Y', 'R'};
// A stored ground larger than this is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

// 64-bit multiply-xor hash over whole words; the tail is padded with zeros.
class Hash64 {
 public:
  explicit Hash64(std::uint64_t seed) : h_(seed ^ 0x9e3779b97f4a7c15ull) {}
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    std::uint64_t tail = 0;
    if (size > i) std::memcpy(&tail, bytes + i, size - i);
    Mix(tail ^ (static_cast<std::uint64_t>(size) << 56));
  }
  template <typename T>
  void Add(const std::vector<T>& values) {
    AddValue(values.size());
    Add(values.data(), values.size() * sizeof(T));
  }
  template <typename T>
  void AddValue(const T& value) {
    Add(&value, sizeof(T));
  }
  std::uint64_t Value() const {
    std::uint64_t h = h_;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
  }

 private:
  void Mix(std::uint64_t word) {
    h_ ^= word * 0x87c37b91114253d5ull;
    h_ = (h_ << 31 | h_ >> 33) * 0x4cf5ad432745937full;
  }
  std::uint64_t h_;
};

std::uint64_t Checksum(const NavGroundTiles& tiles) {
  Hash64 hash(kFormatVersion);
  for (const NavLayerBlob& layer : tiles.layers) hash.Add(layer);
  for (const NavLayerBlob& tile : tiles.meshTiles) hash.Add(tile);
  return hash.Value();
}

// The file: this head, then each layer's and each mesh tile's size and bytes. Numbers are in
// the machine's own order: the files never leave it.
struct FileHead {
  char magic[8];
  std::uint32_t version;
  std::uint32_t layerCount;
  std::uint64_t key;
  std::uint64_t checksum;
  std::uint32_t meshTileCount;
  std::uint32_t reserved;
};

// Most tiles the mesh grid has at one (x, z): the layers of one tile.
constexpr int kMaxTilesAt = 32;

template <typename T>
bool Take(std::span<const char>& bytes, T& value) {
  if (bytes.size() < sizeof(T)) return false;
  std::memcpy(&value, bytes.data(), sizeof(T));
  bytes = bytes.subspan(sizeof(T));
  return true;
}

// A layer the tile cache can read safely: its header belongs to this grid and its size is
// exactly a header and three grids of its width and height.
bool LayerFits(const NavLayerBlob& layer, const NavLayerGrid& grid) {
  const int headerSize = dtAlign4(static_cast<int>(sizeof(dtTileCacheLayerHeader)));
  if (layer.size() < static_cast<std::size_t>(headerSize)) return false;
  dtTileCacheLayerHeader header;
  std::memcpy(&header, layer.data(), sizeof(header));
  return header.magic == DT_TILECACHE_MAGIC && header.version == DT_TILECACHE_VERSION &&
         header.tx >= 0 && header.tx < grid.tilesX && header.ty >= 0 && header.ty < grid.tilesZ &&
         header.tlayer >= 0 && header.tlayer < grid.layersPerTile &&
         layer.size() == static_cast<std::size_t>(headerSize) + 3u * header.width * header.height;
}

// A mesh tile the mesh can take safely: its header belongs to this grid and its size is exactly
// what its counts lay out.
bool MeshTileFits(const NavLayerBlob& tile, const NavLayerGrid& grid) {
  const int headerSize = dtAlign4(static_cast<int>(sizeof(dtMeshHeader)));
  if (tile.size() < static_cast<std::size_t>(headerSize)) return false;
  dtMeshHeader h;
  std::memcpy(&h, tile.data(), sizeof(h));
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.x < 0 ||
      h.x >= grid.tilesX || h.y < 0 || h.y >= grid.tilesZ || h.layer < 0 ||
      h.layer >= grid.layersPerTile) {
    return false;
  }
  const long long counts[] = {h.polyCount,       h.vertCount,       h.maxLinkCount,
                              h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                              h.bvNodeCount,     h.offMeshConCount};
  for (const long long count : counts) {
    if (count < 0 || count > (1 << 24)) return false;
  }
  auto part = [](long long bytes) { return (bytes + 3) & ~3LL; };
  const long long size =
      headerSize + part(12LL * h.vertCount) + part(sizeof(dtPoly) * h.polyCount) +
      part(sizeof(dtLink) * h.maxLinkCount) + part(sizeof(dtPolyDetail) * h.detailMeshCount) +
      part(12LL * h.detailVertCount) + part(4LL * h.detailTriCount) +
      part(sizeof(dtBVNode) * h.bvNodeCount) +
      part(sizeof(dtOffMeshConnection) * h.offMeshConCount);
  return size == static_cast<long long>(tile.size()) && h.offMeshBase >= 0 &&
         h.offMeshBase <= h.polyCount;
}

// Reads `count` sized blobs off the front of `rest`, each checked by `fits`.
template <typename Fits>
bool TakeBlobs(std::span<const char>& rest, std::uint32_t count, std::vector<NavLayerBlob>& out,
               Fits fits) {
  out.reserve(std::min<std::size_t>(count, rest.size() / 4));
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t size = 0;
    if (!Take(rest, size) || size > rest.size()) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(rest.data());
    out.emplace_back(bytes, bytes + size);
    rest = rest.subspan(size);
    if (!fits(out.back())) return false;
  }
  return true;
}

void WriteBlobs(std::ofstream& out, const std::vector<NavLayerBlob>& blobs) {
  for (const NavLayerBlob& blob : blobs) {
    const auto size = static_cast<std::uint32_t>(blob.size());
    out.write(reinterpret_cast<const char*>(&size), sizeof(size));
    out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(size));
  }
}

// Both take (and free) their own copy of the bytes.
bool AddLayer(dtTileCache& cache, const NavLayerBlob& layer) {
  auto* data = static_cast<unsigned char*>(dtAlloc(layer.size(), DT_ALLOC_PERM));
  if (!data) return false;
  std::copy(layer.begin(), layer.end(), data);
  if (dtStatusFailed(cache.addTile(data, static_cast<int>(layer.size()),
                                   DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
    dtFree(data);
    return false;
  }
  return true;
}

bool AddMeshTile(dtNavMesh& mesh, const NavLayerBlob& tile) {
  auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  if (!data) return false;
  std::copy(tile.begin(), tile.end(), data);
  if (dtStatusFailed(
          mesh.addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data);
    return false;
  }
  return true;
}

std::optional<std::vector<char>> ReadWhole(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes(static_cast<std::size_t>(size));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

// Voxelizes the ground into `cache` and builds every mesh tile from it into `mesh`, keeping
// what it made in `made`. "" or why it failed.
std::string BuildGround(const WalkableGeometry& geometry, const NavConfig& config,
                        const NavLayerGrid& grid, dtTileCache& cache, dtNavMesh& mesh,
                        dtTileCacheCompressor& compressor, NavGroundTiles& made) {
  TileLayerBuilder builder(geometry, config, grid.boundsMin, grid.boundsMax);
  for (int tz = 0; tz < grid.tilesZ; ++tz) {
    for (int tx = 0; tx < grid.tilesX; ++tx) {
      if (!builder.BuildTile(tx, tz, compressor, made.layers)) {
        return "a tile could not be voxelized (see above)";
      }
    }
  }
  for (const NavLayerBlob& layer : made.layers) {
    if (!AddLayer(cache, layer)) return "the tile cache has no room for a layer";
  }
  // Tile by tile as the cache's own buildNavMeshTilesAt goes, keeping each mesh tile it adds.
  for (int tz = 0; tz < grid.tilesZ; ++tz) {
    for (int tx = 0; tx < grid.tilesX; ++tx) {
      dtCompressedTileRef refs[kMaxTilesAt];
      const int count = cache.getTilesAt(tx, tz, refs, kMaxTilesAt);
      for (int i = 0; i < count; ++i) {
        const int layer = cache.getTileByRef(refs[i])->header->tlayer;
        if (dtStatusFailed(cache.buildNavMeshTile(refs[i], &mesh))) {
          return fmt::format("tile ({}, {}) has no room", tx, tz);
        }
        const dtMeshTile* built = static_cast<const dtNavMesh&>(mesh).getTileAt(tx, tz, layer);
        if (built && built->header) {
          made.meshTiles.emplace_back(built->data, built->data + built->dataSize);
        }
      }
    }
  }
  return {};
}

// The shared libraries that voxelize and mesh, by path, size and time: an updated library may
// build other tiles under the same format versions.
std::uint64_t BuildLibraries() {
  static const std::uint64_t identity = [] {
    Hash64 hash(kFormatVersion);
    for (const void* function : {reinterpret_cast<const void*>(&rcBuildCompactHeightfield),
                                 reinterpret_cast<const void*>(&dtBuildTileCacheLayer),
                                 reinterpret_cast<const void*>(&dtCreateNavMeshData)}) {
      Dl_info info{};
      if (dladdr(function, &info) == 0 || !info.dli_fname) continue;
      const std::string file = info.dli_fname;
      hash.Add(file.data(), file.size());
      std::error_code ec;
      hash.AddValue(std::filesystem::file_size(file, ec));
      hash.AddValue(std::filesystem::last_write_time(file, ec).time_since_epoch().count());
    }
    return hash.Value();
  }();
  return identity;
}

}  // namespace

std::uint64_t NavLayerStore::KeyOf(const WalkableGeometry& geometry, const NavConfig& config) {
  Hash64 hash(kFormatVersion);
  hash.AddValue(DT_TILECACHE_MAGIC);
  hash.AddValue(DT_TILECACHE_VERSION);
  hash.AddValue(DT_NAVMESH_VERSION);
  hash.AddValue(BuildLibraries());
  for (const float f : {config.agentRadius, config.agentHeight, config.maxClimb,
                        config.maxSlopeDegrees, config.cellSize, config.cellHeight}) {
    hash.AddValue(f);
  }
  hash.AddValue(config.tileSizeCells);
  hash.Add(geometry.Coordinates());
  hash.Add(geometry.Triangles());
  return hash.Value();
}

std::filesystem::path NavLayerStore::FileName(std::uint64_t key) {
  return fmt::format("{:016x}.navlayers", key);
}

std::optional<NavGroundTiles> NavLayerStore::Load(const std::filesystem::path& folder,
                                                  std::uint64_t key, const NavLayerGrid& grid) {
  const std::filesystem::path file = folder / FileName(key);
  const std::optional<std::vector<char>> bytes = ReadWhole(file);
  if (!bytes) return std::nullopt;
  std::span<const char> rest(*bytes);
  FileHead head;
  NavGroundTiles tiles;
  const bool ok = Take(rest, head) && std::memcmp(head.magic, kMagic, sizeof(kMagic)) == 0 &&
                  head.version == kFormatVersion && head.key == key &&
                  TakeBlobs(rest, head.layerCount, tiles.layers,
                            [&grid](const NavLayerBlob& b) { return LayerFits(b, grid); }) &&
                  TakeBlobs(rest, head.meshTileCount, tiles.meshTiles,
                            [&grid](const NavLayerBlob& b) { return MeshTileFits(b, grid); }) &&
                  rest.empty() && Checksum(tiles) == head.checksum;
  if (ok) return tiles;
  log::Warning("navigation: ignoring damaged or foreign stored layers {}", file.string());
  return std::nullopt;
}

bool NavLayerStore::Save(const std::filesystem::path& folder, std::uint64_t key,
                         const NavGroundTiles& tiles) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / FileName(key);
  // A name of its own, so two runs saving the same ground never write into one file.
  std::random_device entropy;
  const std::filesystem::path temporary =
      folder / fmt::format(".{}.{}-{:08x}", FileName(key).string(), getpid(), entropy());
  FileHead head{};
  std::memcpy(head.magic, kMagic, sizeof(kMagic));
  head.version = kFormatVersion;
  head.layerCount = static_cast<std::uint32_t>(tiles.layers.size());
  head.meshTileCount = static_cast<std::uint32_t>(tiles.meshTiles.size());
  head.key = key;
  head.checksum = Checksum(tiles);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&head), sizeof(head));
    WriteBlobs(out, tiles.layers);
    WriteBlobs(out, tiles.meshTiles);
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      log::Warning("navigation: cannot keep the built layers in {}", folder.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    log::Warning("navigation: cannot keep the built layers as {}", file.string());
    return false;
  }
  return true;
}

std::string FillGround(const WalkableGeometry& geometry, const NavConfig& config,
                       const NavLayerGrid& grid, dtTileCache& cache, dtNavMesh& mesh,
                       dtTileCacheCompressor& compressor) {
  const bool stored = !NavLayerStore::search_folders.empty() || !NavLayerStore::save_folder.empty();
  const std::uint64_t key = stored ? NavLayerStore::KeyOf(geometry, config) : 0;
  for (const std::filesystem::path& folder : NavLayerStore::search_folders) {
    const std::optional<NavGroundTiles> tiles = NavLayerStore::Load(folder, key, grid);
    if (!tiles) continue;
    for (const NavLayerBlob& layer : tiles->layers) {
      if (!AddLayer(cache, layer)) return "the tile cache has no room for a stored layer";
    }
    // The mesh numbers its tiles in the order it takes them: the order they were built in.
    for (const NavLayerBlob& tile : tiles->meshTiles) {
      if (!AddMeshTile(mesh, tile)) return "the mesh has no room for a stored tile";
    }
    return {};
  }
  NavGroundTiles made;
  std::string problem = BuildGround(geometry, config, grid, cache, mesh, compressor, made);
  if (problem.empty() && !NavLayerStore::save_folder.empty()) {
    NavLayerStore::Save(NavLayerStore::save_folder, key, made);
  }
  return problem;
}

}  // namespace fl
