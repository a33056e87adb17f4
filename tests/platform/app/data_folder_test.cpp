/*
 * Checks how the data folder is found from the program's path, using a throwaway install prefix
 * under the temporary directory. The fixture creates only bin; a test that needs data adds the
 * project file itself.
 */
#include "platform/app/data_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace fl {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    prefix_ = fs::temp_directory_path() / ("fl-data-folder-" + std::to_string(::getpid()));
    fs::remove_all(prefix_);
    fs::create_directories(prefix_ / "bin");
  }
  void TearDown() override { fs::remove_all(prefix_); }
  void InstallData() {
    fs::create_directories(prefix_ / "share/frontline44");
    std::ofstream(prefix_ / "share/frontline44/project.json") << "{}";
  }
  fs::path prefix_;
};

TEST_F(DataFolderTest, AnInstalledProgramFindsTheDataBesideItsPrefixWherever) {
  InstallData();
  // Only the path matters here: no program file is ever created in bin.
  const DataFolderSearch search = FindDataFolder(prefix_ / "bin/frontline");
  ASSERT_TRUE(search.found);
  EXPECT_EQ(*search.found, prefix_ / "share/frontline44");

  // A copied prefix still finds its own data.
  const fs::path copy = prefix_.string() + "-copy";
  // A copy left by an earlier run would mix with the new one.
  fs::remove_all(copy);
  fs::copy(prefix_, copy, fs::copy_options::recursive);
  EXPECT_EQ(*FindDataFolder(copy / "bin/frontline").found, copy / "share/frontline44");
  fs::remove_all(copy);
}

TEST_F(DataFolderTest, AFolderWithoutTheProjectFileDoesNotCount) {
  fs::create_directories(prefix_ / "share/frontline44");
  const DataFolderSearch search = FindDataFolder(prefix_ / "bin/frontline");
  // Outside the build tree there is nowhere else to look.
  EXPECT_EQ(search.looked_in, std::vector<fs::path>{prefix_ / "share/frontline44"});
  EXPECT_FALSE(search.found);
}

TEST_F(DataFolderTest, AGivenFolderIsUsedAsItIs) {
  // The test never creates this folder, so the choice cannot depend on finding data there.
  EXPECT_EQ(ChooseDataFolder("/some/where"), "/some/where");
}

}  // namespace
}  // namespace fl
