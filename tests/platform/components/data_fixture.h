/*
 * Writes a minimal project and the caller's files to a temporary folder, loads them and makes the
 * store current until destruction. The current store is global, so fixtures must not overlap in
 * time.
 */
#pragma once
// A throw-away data folder made current as the resource store for one test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/data/resource_store.h"

namespace fl::test {

class DataFixture {
 public:
  // path in the data folder -> file text
  explicit DataFixture(const std::map<std::string, std::string>& files) {
    // mkdtemp writes the chosen name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/fl-components-XXXXXX";
    root_ = mkdtemp(pattern);
    Write("scenes/build.json", R"({"scenes": ["main"]})");
    Write("scenes/main.json", R"({"objects": []})");
    // Written after the defaults, so a caller's scenes/main.json replaces the empty scene.
    for (const auto& [path, text] : files) Write(path, text);
    store_ = std::make_unique<ResourceStore>(root_);
    LoadErrors errors;
    EXPECT_TRUE(store_->LoadProject(errors));
    ResourceStore::SetCurrent(store_.get());
  }
  ~DataFixture() {
    // Must come before store_ is destroyed, or the global pointer would dangle.
    ResourceStore::SetCurrent(nullptr);
    std::filesystem::remove_all(root_);
  }
  DataFixture(const DataFixture&) = delete;
  DataFixture& operator=(const DataFixture&) = delete;

  const std::filesystem::path& root() const { return root_; }

 private:
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::filesystem::path root_;
  std::unique_ptr<ResourceStore> store_;
};

}  // namespace fl::test
