// A run whose progress never reaches the disk has failed, whatever else it did; printing the
// preferences only reads them and fails on what it cannot read.

#include "platform/app/runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/prefs/current_store.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

// Runs the same small game three times, changing only where the preferences go, and checks both
// the exit status and the reason in the report.
TEST(RunnerSaveTest, AHeadlessRunWhoseSavesFailExitsOneWithSaveFailed) {
  // mkdtemp writes the chosen name into this array, so it must be writable and not a pointer to a
  // literal.
  char pattern[] = "/tmp/fl-runner-XXXXXX";
  const fs::path dir = ::mkdtemp(pattern);
  fs::create_directories(dir / "data/scenes");
  // The least data the run needs: a build list with one scene, and that scene without objects.
  std::ofstream(dir / "data/scenes/build.json") << R"({"scenes": ["main"]})";
  std::ofstream(dir / "data/scenes/main.json") << R"({"objects": []})";
  std::ofstream(dir / "blocker") << "a file where a folder should be";

  struct Case {
    const char* name;
    fs::path prefs;
    int status;
    const char* exit_reason;
  };
  // The first row shows that the setup can succeed, so the other two fail because of the path: one
  // passes through a regular file, the other names an existing directory.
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
    // A fixed number of frames ends the run by itself, which gives the reason "frames" when the
    // saves work.
    options.frames = 3;
    options.prefs = c.prefs.string();
    options.report = (dir / "report.json").string();
    GameHooks hooks;
    // Changes a preference so that there is something to save, and asks for no other scene.
    hooks.start = [](World&, ResourceStore&) -> std::optional<SceneRequest> {
      Preferences().SetInt("MoneyKey", 50);  // what a won battle saves
      return std::nullopt;
    };
    EXPECT_EQ(RunProgram(options, hooks), c.status);
    std::ifstream report(dir / "report.json");
    // The report has to be written even when the saves fail, since its reason is read in all three
    // cases.
    EXPECT_EQ(nlohmann::json::parse(report, nullptr, false).value("exit_reason", ""),
              c.exit_reason);
  }
  fs::remove_all(dir);
}

TEST(RunnerPrintPrefsTest, PrintingOnlyReadsAndFailsOnWhatItCannotRead) {
  char pattern[] = "/tmp/fl-print-XXXXXX";
  const fs::path dir = ::mkdtemp(pattern);
  const std::string saved = "frontline44 preferences 1\nMoneyKey\tint\t50\nend\t1\n";
  // Dropping three characters removes the tab, the 1 and the newline, so the file stops right
  // after "end" while the MoneyKey line stays whole.
  const std::string damaged = saved.substr(0, saved.size() - 3);  // cut inside the end line
  std::ofstream(dir / "saved.txt") << saved;
  std::ofstream(dir / "damaged.txt") << damaged;
  fs::create_directory(dir / "folder.txt");
  ::mkfifo((dir / "pipe.txt").c_str(), 0644);  // a plain read would wait for a writer

  struct Case {
    const char* name;
    const char* file;
    int status;
    const char* printed;
  };
  // The expected text leaves out the header and the end line. A missing file counts as empty
  // preferences, but something that is not a regular file is an error.
  const Case cases[] = {
      {"a saved file", "saved.txt", 0, "MoneyKey\tint\t50\n"},
      {"no file yet", "missing.txt", 0, ""},
      {"a damaged file prints what it holds", "damaged.txt", 0, "MoneyKey\tint\t50\n"},
      {"a folder", "folder.txt", 1, ""},
      {"a pipe", "pipe.txt", 1, ""},
  };
  // In sorted order, because directory iteration promises none. missing.txt is absent, so creating
  // it would show up.
  const std::vector<std::string> before = {"damaged.txt", "folder.txt", "pipe.txt", "saved.txt"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options options;
    options.print_prefs = true;
    options.prefs = (dir / c.file).string();
    testing::internal::CaptureStdout();
    // The status is kept and checked after the capture has ended.
    const int status = RunProgram(options, GameHooks{});
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(status, c.status);
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(dir)) {
      after.push_back(entry.path().filename().string());
    }
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);  // nothing repaired, kept aside, locked or created
  }
  // The listing compares names only, so the content of the damaged file is compared separately.
  std::ifstream in(dir / "damaged.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace fl
