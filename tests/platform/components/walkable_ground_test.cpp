// The validator refuses a ground that no navigation mesh could be built for, naming where the
// ground is written, instead of passing it to a game that would then have no navigation.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/components/register_components.h"
#include "platform/core/type_table.h"
#include "platform/data/validate.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

// Builds a minimal project on disk with the given files and returns what the validator reports.
// The errors are held by value, so the folder can go before they are read. It registers the
// component types on each call, so registration has to bear repetition.
LoadErrors Validate(const std::map<std::string, std::string>& files) {
  char pattern[] = "/tmp/fl-ground-XXXXXX";
  const fs::path root = ::mkdtemp(pattern);
  auto write = [&](const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  write("scenes/build.json", R"({"scenes": ["main"]})");
  write("scenes/main.json", R"({"objects": []})");
  // Comes after the defaults, so a case can replace scenes/main.json with its own scene.
  for (const auto& [path, text] : files) write(path, text);
  RegisterComponentsComponents(TypeTable::Get());
  LoadErrors errors = ValidateDataFolder(root);
  fs::remove_all(root);
  return errors;
}

// Wraps the fields in a template with one NavSurface. The text is pasted in unescaped and must
// itself be a JSON object.
std::string Ground(const std::string& fields) {
  return R"({"object": {"components": [{"type": "NavSurface", "fields": )" + fields + "}]}}";
}

TEST(WalkableGroundTest, AGroundTooLargeForTheNavigationMeshIsRefusedWhereItIsWritten) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    const char* file;  // nullptr: valid
    const char* object;
  };
  // The first case leaves out file and object, which become null and mark it as valid. In the last
  // case each ground is only 10 m wide, but they lie 12000 m apart: together they are refused,
  // with one error that names the first.
  const Case cases[] = {
      {"the battle strip", {{"templates/ground.json", Ground(R"({"strip": [30, 120]})")}}},
      {"a strip far longer than a mesh holds",
       {{"templates/ground.json", Ground(R"({"strip": [30, 9000]})")}},
       "data/templates/ground.json",
       "ground"},
      {"a square within the field's limits but beyond the mesh",
       {{"templates/ground.json", Ground(R"({"size": [5000, 1, 5000]})")}},
       "data/templates/ground.json",
       "ground"},
      {"two small grounds of one scene lying far apart",
       {{"scenes/main.json",
         R"({"objects": [{"name": "Near", "components": [{"type": "NavSurface", "fields": {"size": [10, 1, 10]}}]},
                         {"name": "Far", "position": [0, 0, 12000],
                          "components": [{"type": "NavSurface", "fields": {"size": [10, 1, 10]}}]}]})"}},
       "data/scenes/main.json",
       "Near"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadErrors errors = Validate(c.files);
    if (!c.file) {
      // The streamed part is evaluated only when the expectation fails, so front() is never called
      // on an empty list.
      EXPECT_TRUE(errors.empty()) << errors.front().Describe();
      continue;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, c.file);
    // The templates give their root object no name, so the expected name is the file's stem,
    // "ground".
    EXPECT_EQ(errors[0].object, c.object);
    EXPECT_EQ(errors[0].component, "NavSurface");
    EXPECT_NE(errors[0].message.find("no navigation mesh can be built"), std::string::npos)
        << errors[0].Describe();
  }
}

}  // namespace
}  // namespace fl
