#include "platform/nav/nav_layer_store.h"

#include "platform/core/log.h"
#include "platform/nav/tile_layer_builder.h"

#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <system_error>

namespace fl {
namespace {

// Raised whenever the file layout or the way layers are voxelized changes.
constexpr std::uint32_t kFormatVersion = 1;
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

std::uint64_t Checksum(const std::vector<NavLayerBlob>& layers) {
  Hash64 hash(kFormatVersion);
  for (const NavLayerBlob& layer : layers) hash.Add(layer);
  return hash.Value();
}

// The file: magic, format version, key, layer count, checksum, then each layer's size and
// bytes. Numbers are in the machine's own order: the files never leave it.
struct FileHead {
  char magic[8];
  std::uint32_t version;
  std::uint32_t layerCount;
  std::uint64_t key;
  std::uint64_t checksum;
};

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

}  // namespace

std::uint64_t NavLayerStore::KeyOf(const WalkableGeometry& geometry, const NavConfig& config) {
  Hash64 hash(kFormatVersion);
  hash.AddValue(DT_TILECACHE_MAGIC);
  hash.AddValue(DT_TILECACHE_VERSION);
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

std::optional<std::vector<NavLayerBlob>> NavLayerStore::Load(const std::filesystem::path& folder,
                                                             std::uint64_t key,
                                                             const NavLayerGrid& grid) {
  const std::filesystem::path file = folder / FileName(key);
  const std::optional<std::vector<char>> bytes = ReadWhole(file);
  if (!bytes) return std::nullopt;
  std::span<const char> rest(*bytes);
  FileHead head;
  std::vector<NavLayerBlob> layers;
  bool ok = Take(rest, head) && std::memcmp(head.magic, kMagic, sizeof(kMagic)) == 0 &&
            head.version == kFormatVersion && head.key == key;
  if (ok) layers.reserve(std::min<std::size_t>(head.layerCount, rest.size() / 4));
  for (std::uint32_t i = 0; ok && i < head.layerCount; ++i) {
    std::uint32_t size = 0;
    ok = Take(rest, size) && size <= rest.size();
    if (!ok) break;
    layers.emplace_back(rest.begin(), rest.begin() + size);
    rest = rest.subspan(size);
    ok = LayerFits(layers.back(), grid);
  }
  if (ok && rest.empty() && Checksum(layers) == head.checksum) return layers;
  log::Warning("navigation: ignoring damaged or foreign stored layers {}", file.string());
  return std::nullopt;
}

bool NavLayerStore::Save(const std::filesystem::path& folder, std::uint64_t key,
                         const std::vector<NavLayerBlob>& layers) {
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
  head.layerCount = static_cast<std::uint32_t>(layers.size());
  head.key = key;
  head.checksum = Checksum(layers);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&head), sizeof(head));
    for (const NavLayerBlob& layer : layers) {
      const auto size = static_cast<std::uint32_t>(layer.size());
      out.write(reinterpret_cast<const char*>(&size), sizeof(size));
      out.write(reinterpret_cast<const char*>(layer.data()), static_cast<std::streamsize>(size));
    }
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

std::optional<std::vector<NavLayerBlob>> GroundLayers(const WalkableGeometry& geometry,
                                                      const NavConfig& config,
                                                      const NavLayerGrid& grid,
                                                      dtTileCacheCompressor& compressor) {
  const bool stored = !NavLayerStore::search_folders.empty() || !NavLayerStore::save_folder.empty();
  const std::uint64_t key = stored ? NavLayerStore::KeyOf(geometry, config) : 0;
  for (const std::filesystem::path& folder : NavLayerStore::search_folders) {
    if (auto layers = NavLayerStore::Load(folder, key, grid)) return layers;
  }
  std::vector<NavLayerBlob> layers;
  TileLayerBuilder builder(geometry, config, grid.boundsMin, grid.boundsMax);
  for (int tz = 0; tz < grid.tilesZ; ++tz) {
    for (int tx = 0; tx < grid.tilesX; ++tx) {
      if (!builder.BuildTile(tx, tz, compressor, layers)) return std::nullopt;
    }
  }
  if (!NavLayerStore::save_folder.empty()) {
    NavLayerStore::Save(NavLayerStore::save_folder, key, layers);
  }
  return layers;
}

}  // namespace fl
