/*
 * Gives each preference test its own folder and a record of the warnings logged while it runs.
 * Both classes work by scope: the constructor sets things up and the destructor undoes them, so
 * they are declared before the store that uses them and outlive it.
 */
#pragma once
// Shared helpers of the preference tests: a fresh folder under /tmp and captured warnings.

#include "platform/core/log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fl::prefs_testing {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string that ends in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "fl-prefs-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // The error_code form does not throw on a failed removal, which inside a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the original still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Names of the files in the folder, sorted.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(path_)) {
      names.push_back(item.path().filename().string());
    }
    // directory_iterator promises no order, and tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Keeps warning lines only. The sink is global and holds a pointer to this object, hence no
// copies, one at a time, and the reset on destruction.
class CapturedLog {
 public:
  CapturedLog() {
    log::SetSink([this](log::Level level, std::string_view line) {
      if (level == log::Level::kWarning) warnings_.emplace_back(line);
    });
  }
  ~CapturedLog() { log::SetSink(nullptr); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::vector<std::string> warnings_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace fl::prefs_testing
