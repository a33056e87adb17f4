#include "nav_fixture.h"

#include "platform/core/log.h"
#include "platform/nav/nav_layer_store.h"
#include "platform/nav/tile_cache_hooks.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fl::test {
namespace {

namespace fs = std::filesystem;

// The strip's grid under the default config: 60 by 200 cells in tiles of 48.
const NavLayerGrid kStripGrid{{0, 0, 0}, {kWidth, 0, kLength}, 2, 5, 8};

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class NavLayerStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("fl-nav-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    log::SetSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    NavLayerStore::search_folders.clear();
    NavLayerStore::save_folder.clear();
    log::SetSink({});
    fs::remove_all(folder);
  }
  std::vector<NavLayerBlob> Layers() {
    StoredLayerCopy copy;
    auto layers = GroundLayers(Strip(), NavConfig{}, kStripGrid, copy);
    EXPECT_TRUE(layers.has_value());
    return layers.value_or(std::vector<NavLayerBlob>{});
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

TEST_F(NavLayerStoreTest, StoredGroundGivesTheVoxelizedLayers) {
  const std::vector<NavLayerBlob> voxelized = Layers();
  ASSERT_FALSE(voxelized.empty());
  UseStore();
  EXPECT_EQ(Layers(), voxelized);  // voxelized again, then saved
  ASSERT_TRUE(fs::exists(StoredFile()));
  const auto loaded =
      NavLayerStore::Load(folder, NavLayerStore::KeyOf(Strip(), NavConfig{}), kStripGrid);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, voxelized);
  EXPECT_TRUE(lines.empty());
}

TEST_F(NavLayerStoreTest, WalkersMoveAlikeOnAStoredGround) {
  auto walk = [](const WalkableGeometry& ground) {
    NavWorld world;
    EXPECT_EQ(world.Build(ground, NavConfig{}), NavStatus::kOk);
    const NavAgentId id = world.AddAgent({2, 0, 2}, {}).value;
    world.SetDestination(id, {10, 0, 38});
    for (int i = 0; i < 120; ++i) world.Update(kFrame);
    return world.Position(id);
  };
  const glm::vec3 fresh = walk(Strip());
  UseStore();
  walk(Strip());  // saves
  ASSERT_TRUE(fs::exists(StoredFile()));
  EXPECT_EQ(walk(Strip()), fresh);
}

TEST_F(NavLayerStoreTest, KeyFollowsGeometryAndSettings) {
  const std::uint64_t key = NavLayerStore::KeyOf(Strip(), NavConfig{});
  EXPECT_EQ(NavLayerStore::KeyOf(Strip(), NavConfig{}), key);
  WalkableGeometry wider;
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

class NavLayerStoreDamage : public NavLayerStoreTest, public testing::WithParamInterface<Damage> {};

// A damaged file is ignored with a warning, the ground voxelized again, and the file replaced.
TEST_P(NavLayerStoreDamage, IsIgnoredAndRebuilt) {
  const std::vector<NavLayerBlob> voxelized = Layers();
  UseStore();
  Layers();
  std::string bytes = ReadBytes(StoredFile());
  ASSERT_GT(bytes.size(), 1000u);
  GetParam().apply(bytes);
  WriteBytes(StoredFile(), bytes);
  EXPECT_EQ(Layers(), voxelized);
  bool warned = false;
  for (const std::string& line : lines)
    warned |= line.find("ignoring damaged") != std::string::npos;
  EXPECT_TRUE(warned);
  lines.clear();
  EXPECT_EQ(Layers(), voxelized);
  EXPECT_TRUE(lines.empty()) << "the rebuilt file was not saved: " << lines.front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, NavLayerStoreDamage,
    testing::Values(Damage{"Empty", [](std::string& b) { b.clear(); }},
                    Damage{"Truncated", [](std::string& b) { b.resize(b.size() - 7); }},
                    Damage{"TrailingBytes", [](std::string& b) { b += "extra"; }},
                    Damage{"FlippedLayerByte", [](std::string& b) { b[b.size() / 2] ^= 0x20; }},
                    Damage{"OtherMagic", [](std::string& b) { b[0] = 'X'; }},
                    Damage{"OtherVersion", [](std::string& b) { b[8] ^= 1; }},
                    Damage{"OtherKey", [](std::string& b) { b[16] ^= 1; }},
                    Damage{"HugeLayerCount", [](std::string& b) { b[15] = '\x7f'; }},
                    // A layer whose size field runs past the file.
                    Damage{"LayerSizePastEnd", [](std::string& b) { b[32 + 3] = '\x7f'; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NavLayerStoreTest, UnwritableFolderStillBuilds) {
  fs::create_directories(folder.parent_path());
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
