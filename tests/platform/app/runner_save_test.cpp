// A run whose progress never reaches the disk has failed, whatever else it did.

#include "platform/app/runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/prefs/current_store.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

TEST(RunnerSaveTest, AHeadlessRunWhoseSavesFailExitsOneWithSaveFailed) {
  char pattern[] = "/tmp/fl-runner-XXXXXX";
  const fs::path dir = ::mkdtemp(pattern);
  fs::create_directories(dir / "data/scenes");
  std::ofstream(dir / "data/scenes/build.json") << R"({"scenes": ["main"]})";
  std::ofstream(dir / "data/scenes/main.json") << R"({"objects": []})";
  std::ofstream(dir / "blocker") << "a file where a folder should be";

  struct Case {
    const char* name;
    fs::path prefs;
    int status;
    const char* exit_reason;
  };
  const Case cases[] = {
      {"saves reach the disk", dir / "prefs.txt", 0, "frames"},
      {"a folder on the way is a file", dir / "blocker/prefs.txt", 1, "save-failed"},
      {"the file is a folder", dir / "data", 1, "save-failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options options;
    options.headless = true;
    options.data = (dir / "data").string();
    options.scene = "main";
    options.frames = 3;
    options.prefs = c.prefs.string();
    options.report = (dir / "report.json").string();
    GameHooks hooks;
    hooks.start = [](World&, ResourceStore&) -> std::optional<SceneRequest> {
      Preferences().SetInt("MoneyKey", 50);  // what a won battle saves
      return std::nullopt;
    };
    EXPECT_EQ(RunProgram(options, hooks), c.status);
    std::ifstream report(dir / "report.json");
    EXPECT_EQ(nlohmann::json::parse(report, nullptr, false).value("exit_reason", ""),
              c.exit_reason);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace fl
