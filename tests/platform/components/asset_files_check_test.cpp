/*
 * Runs CheckAssetFiles over throw-away data folders made by DataFixture. Each broken file must
 * give exactly one error with its path and fault; healthy or unrelated files must give none.
 */
#include "platform/components/asset_files_check.h"

#include <gtest/gtest.h>

#include <string>

#include "data_fixture.h"

namespace fl {
namespace {

TEST(AssetFilesCheckTest, TheFirstFileTheGameCannotReadIsNamedWithItsFault) {
  struct Case {
    const char* file;
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"animations/walk.json", R"({"clips": {"step": {}}})", "clips.step.length"},
      {"animations/walk.json", "{", "not valid JSON"},
      {"effects/smoke.json", R"({"bursts": 5})", "bursts"},
      {"sounds/click.json", R"({"layers": []})", "layers"},
      {"sounds/shot.wav", "RIFF", "RIFF/WAVE"},
      {"sounds/Loud Shot.json", "{}", "may hold only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The fixture's own project load must succeed with the broken file present, so the fault is
    // left for the check to find. The valid effect beside it must not add a second error.
    test::DataFixture data({{c.file, c.text}, {"effects/fine.json", "{}"}});
    const LoadErrors errors = CheckAssetFiles(data.root());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, std::string("data/") + c.file);
    EXPECT_NE(errors[0].message.find(c.fault), std::string::npos) << errors[0].message;
  }
}

TEST(AssetFilesCheckTest, TheGamesOwnFilesAndOtherFilesBesideThemPass) {
  EXPECT_TRUE(CheckAssetFiles(std::filesystem::path(FL_SOURCE_DIR) / "data").empty());
  // With a single pair, bare nested braces can be ambiguous between constructors, so the map type
  // is spelled out.
  test::DataFixture data(
      std::map<std::string, std::string>{{"effects/notes.txt", "not an effect"}});
  EXPECT_TRUE(CheckAssetFiles(data.root()).empty());
}

}  // namespace
}  // namespace fl
