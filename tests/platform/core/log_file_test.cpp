/*
 * Checks that a full log file is set aside as a single older file, both while writing and on
 * opening. The log's file and sink are global, so the fixture's destructor resets them. Tests
 * detach the file before they measure sizes.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fl {
namespace {

class LogFileTest : public ::testing::Test {
 protected:
  LogFileTest() {
    char pattern[] = "/tmp/fl-log-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    log::SetSink([](log::Level, std::string_view) {});
  }
  ~LogFileTest() override {
    // Detached before the folder is removed, so the log no longer points into it.
    log::SetFile({});
    log::SetSink(nullptr);
    std::filesystem::remove_all(folder_);
  }
  std::uintmax_t Size(const char* name) const {
    // With an error code, a missing file counts as size 0 instead of throwing.
    std::error_code ec;
    const auto size = std::filesystem::file_size(folder_ / name, ec);
    return ec ? 0 : size;
  }

  std::filesystem::path folder_;
};

TEST_F(LogFileTest, AFullFileBecomesTheOneOldFileAndANewOneStarts) {
  log::SetFile(folder_ / "game.log");
  const std::string line(999, 'x');  // 1000 bytes with its newline
  for (int i = 0; i < 2500; ++i) log::Info("{}", line);
  log::SetFile({});
  // 1049 lines reach the limit: two files filled, the first one's lines are gone.
  EXPECT_EQ(Size("game.log.1"), 1049u * 1000u);
  // 2500 - 2098 leaves 402 lines, or 402000 bytes.
  EXPECT_EQ(Size("game.log"), (2500u - 2u * 1049u) * 1000u);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "game.log.2"));
}

TEST_F(LogFileTest, AFileAlreadyFullIsSetAsideWhenOpened) {
  {
    std::ofstream old(folder_ / "game.log");
    old << std::string(log::kMaxFileBytes, 'o');
  }
  log::SetFile(folder_ / "game.log");
  log::Info("fresh");
  log::SetFile({});
  EXPECT_EQ(Size("game.log.1"), log::kMaxFileBytes);
  // "fresh" and its newline, with no prefix.
  EXPECT_EQ(Size("game.log"), 6u);
}

}  // namespace
}  // namespace fl
