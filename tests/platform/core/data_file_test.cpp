// Data and script files are read only when they are regular files of a sensible size: a pipe
// or a device given as one had hung the program or filled its memory.

#include "platform/core/json_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace fl {
namespace {

namespace fs = std::filesystem;

// Each case creates its own file and reads it through ReadJsonFile. Refusals must come back as an
// empty result with a reason, not as a hang or an exception.
TEST(DataFileTest, OnlyARegularFileOfASensibleSizeIsRead) {
  char pattern[] = "/tmp/fl-data-file-XXXXXX";
  const fs::path dir = ::mkdtemp(pattern);
  struct Case {
    const char* name;
    // Called in the loop just before the read. Most of these lambdas hold dir by reference, so
    // they must run before the folder is removed.
    std::function<fs::path()> make;
    const char* error;  // nullptr: read
  };
  const Case cases[] = {
      {"a JSON file",
       [&] {
         // The temporary stream closes at the end of this statement, so the text is on disk before
         // the path is returned.
         std::ofstream(dir / "a.json") << R"({"objects": []})";
         return dir / "a.json";
       }},
      {"an empty file is read, and then is no JSON",
       [&] {
         std::ofstream(dir / "empty.json").flush();
         return dir / "empty.json";
       },
       "not valid JSON"},
      {"no file", [&] { return dir / "missing.json"; }, "cannot be read"},
      {"a folder",
       [&] {
         fs::create_directory(dir / "folder.json");
         return dir / "folder.json";
       },
       "not a regular file"},
      {"a pipe, which would wait for a writer",
       [&] {
         ::mkfifo((dir / "pipe.json").c_str(), 0644);
         // Nobody writes to this pipe, so a plain open for reading would block; the file type has
         // to be checked before that.
         return dir / "pipe.json";
       },
       "not a regular file"},
      {"an endless device", [] { return fs::path("/dev/zero"); }, "not a regular file"},
      {"a file past the size limit",
       [&] {
         std::ofstream(dir / "huge.json").flush();
         // Just one byte over the limit, so the check is tested at its edge.
         fs::resize_file(dir / "huge.json", kMaxDataFileBytes + 1);  // sparse, so quick
         return dir / "huge.json";
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = c.make();
    std::string error;
    const auto json = ReadJsonFile(file, error);
    if (!c.error) {
      EXPECT_TRUE(json.has_value()) << error;
      continue;
    }
    EXPECT_FALSE(json.has_value());
    // Every refusal starts with the path as it was given, so the message alone tells which file is
    // meant.
    EXPECT_TRUE(error.starts_with(file.string() + ": ")) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace fl
