/*
 * Checks that a built ground is saved to disk, found again by a key and used in place of a new
 * build. Build runs a whole NavWorld, which reaches the store only through the static search and
 * save folders that UseStore sets; Stored then reads the same file directly through Load. The
 * damage suite spoils a saved file between two builds and expects a warning and a good
 * replacement. Each test has its own temporary folder, and TearDown must reset the static folders
 * and the log sink.
 */
#include "nav_fixture.h"

#include "platform/core/log.h"
#include "platform/nav/nav_layer_store.h"
#include "platform/nav/tile_cache_hooks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fl::test {
namespace {

namespace fs = std::filesystem;

// The strip's grid under the default config: 60 by 200 cells in tiles of 48.
const NavLayerGrid kStripGrid{{0, 0, 0}, {kWidth, 0, kLength}, 2, 5, 8};

// Binary mode keeps line-end translation from changing the bytes, so offsets here are offsets in
// the file.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next build opens it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class NavLayerStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/': kept, it would leave its parent folder behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    folder = fs::temp_directory_path() /
             ("fl-nav-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + name);
    // A run that was killed never reached TearDown, so its leftovers are removed before they can
    // be taken for this test's output.
    fs::remove_all(folder);
    log::SetSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // These are static and outlive the fixture: left set, later tests in the same process would
    // read and write this folder.
    NavLayerStore::search_folders.clear();
    NavLayerStore::save_folder.clear();
    log::SetSink({});
    fs::remove_all(folder);
  }
  void Build() {
    NavWorld world;
    EXPECT_EQ(world.Build(Strip(), NavConfig{}), NavStatus::kOk);
  }
  // The key and grid must be those of the world that Build makes, or a good file would not load.
  // With tiles of 48, 60 cells need 2 tiles and 200 cells need 5.
  std::optional<NavGroundTiles> Stored() const {
    return NavLayerStore::Load(folder, NavLayerStore::KeyOf(Strip(), NavConfig{}), kStripGrid);
  }
  void UseStore() {
    NavLayerStore::search_folders = {folder};
    NavLayerStore::save_folder = folder;
  }
  fs::path StoredFile() const {
    return folder / NavLayerStore::FileName(NavLayerStore::KeyOf(Strip(), NavConfig{}));
  }

  fs::path folder;
  std::vector<std::string> lines;
};

TEST_F(NavLayerStoreTest, ABuiltGroundIsKeptAndFoundAgain) {
  UseStore();
  Build();
  const auto stored = Stored();
  ASSERT_TRUE(stored.has_value());
  EXPECT_FALSE(stored->layers.empty());
  EXPECT_FALSE(stored->meshTiles.empty());
  const auto written = fs::last_write_time(StoredFile());
  // With nowhere to save, the second build can only read; it must leave the file as it was and log
  // nothing.
  NavLayerStore::save_folder.clear();
  Build();
  EXPECT_EQ(fs::last_write_time(StoredFile()), written);
  EXPECT_TRUE(lines.empty());
}

// Walkers around an obstacle carved after the build, so the cache's own rebuild of stored
// tiles is walked too.
TEST_F(NavLayerStoreTest, WalkersMoveAlikeOnAStoredGround) {
  auto walk = [] {
    NavWorld world;
    EXPECT_EQ(world.Build(Strip(), NavConfig{}), NavStatus::kOk);
    EXPECT_EQ(world.AddObstacle(NavBox{{6, 0, 20}, {3, 2, 1}}).status, NavStatus::kOk);
    std::vector<NavAgentId> walkers;
    for (float x : {2.0f, 6.0f, 10.0f}) {
      walkers.push_back(world.AddAgent({x, 0, 2}, {}).value);
      // Destinations mirror the starts, so the outer walkers swap sides (2 to 10, 10 to 2) and the
      // middle one heads straight for the box at x = 6.
      world.SetDestination(walkers.back(), {12 - x, 0, 38});
    }
    std::vector<glm::vec3> path;
    for (int frame = 0; frame < 600; ++frame) {
      world.Update(kFrame);
      for (NavAgentId id : walkers) path.push_back(world.Position(id));
    }
    return path;
  };
  // This walk has to come before UseStore, so that it is the reference made without any stored
  // ground. The lists hold 600 frames of 3 walkers and are compared exactly, with no tolerance.
  const std::vector<glm::vec3> fresh = walk();
  UseStore();
  EXPECT_EQ(walk(), fresh);  // builds and saves
  ASSERT_TRUE(Stored().has_value());
  EXPECT_EQ(walk(), fresh);  // from the stored file
}

TEST_F(NavLayerStoreTest, KeyFollowsGeometryAndSettings) {
  const std::uint64_t key = NavLayerStore::KeyOf(Strip(), NavConfig{});
  EXPECT_EQ(NavLayerStore::KeyOf(Strip(), NavConfig{}), key);
  WalkableGeometry wider;
  // One centimetre is far less than a 0.2 m cell, so the key must follow the exact vertices and
  // not just the grid they fall into.
  AddGround(wider, 0.0f, 0.0f, kWidth + 0.01f, kLength);
  EXPECT_NE(NavLayerStore::KeyOf(wider, NavConfig{}), key);
  NavConfig finer;
  finer.cellSize = 0.1f;
  EXPECT_NE(NavLayerStore::KeyOf(Strip(), finer), key);
  NavConfig wider_agents;
  wider_agents.agentRadius = 0.5f;
  EXPECT_NE(NavLayerStore::KeyOf(Strip(), wider_agents), key);
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

// NavLayerStoreTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NavLayerStoreDamage : public NavLayerStoreTest, public testing::WithParamInterface<Damage> {};

// A damaged file is ignored with a warning, the ground voxelized again, and the file replaced.
TEST_P(NavLayerStoreDamage, IsIgnoredAndRebuilt) {
  UseStore();
  Build();
  const auto kept = Stored();
  ASSERT_TRUE(kept.has_value());
  std::string bytes = ReadBytes(StoredFile());
  // Keeps the fixed offsets, and those counted from the end, inside the file for every edit below.
  ASSERT_GT(bytes.size(), 1000u);
  GetParam().apply(bytes);
  WriteBytes(StoredFile(), bytes);
  Build();
  bool warned = false;
  for (const std::string& line : lines) {
    warned |= line.find("ignoring damaged") != std::string::npos;
  }
  EXPECT_TRUE(warned);
  const auto rebuilt = Stored();
  ASSERT_TRUE(rebuilt.has_value()) << "the rebuilt ground was not saved";
  // Layers must come back byte for byte alike, while mesh tiles are compared only by number.
  EXPECT_EQ(rebuilt->layers, kept->layers);
  EXPECT_EQ(rebuilt->meshTiles.size(), kept->meshTiles.size());
}

// An XOR is certain to change its byte, whatever the byte held. In the top byte of a four-byte
// little-endian number, 0x7f makes the value at least 2130706432, far more than the file can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, NavLayerStoreDamage,
    testing::Values(Damage{"Empty", [](std::string& b) { b.clear(); }},
                    Damage{"Truncated", [](std::string& b) { b.resize(b.size() - 7); }},
                    Damage{"TrailingBytes", [](std::string& b) { b += "extra"; }},
                    Damage{"FlippedLayerByte", [](std::string& b) { b[b.size() / 4] ^= 0x20; }},
                    Damage{"FlippedMeshByte", [](std::string& b) { b[b.size() - 9] ^= 0x20; }},
                    Damage{"OtherMagic", [](std::string& b) { b[0] = 'X'; }},
                    Damage{"OtherVersion", [](std::string& b) { b[8] ^= 1; }},
                    Damage{"OtherKey", [](std::string& b) { b[16] ^= 1; }},
                    Damage{"HugeLayerCount", [](std::string& b) { b[15] = '\x7f'; }},
                    // A layer whose size field runs past the file.
                    Damage{"LayerSizePastEnd", [](std::string& b) { b[40 + 3] = '\x7f'; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NavLayerStoreTest, UnwritableFolderStillBuilds) {
  fs::create_directories(folder.parent_path());
  // A plain file in the folder's place makes creating anything beneath it fail even for a user
  // whom permissions would not stop.
  WriteBytes(folder, "a file where the folder should be");
  NavLayerStore::save_folder = folder / "layers";
  NavWorld world;
  EXPECT_EQ(world.Build(Strip(), NavConfig{}), NavStatus::kOk);
  bool warned = false;
  for (const std::string& line : lines) warned |= line.find("cannot keep") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace fl::test
