/*
 * Writes a config.json into a temporary folder and checks what ReadBuildConfig makes of it: the ad
 * settings, the offline service's settings laid over a given base, and the error text for faulty
 * files.
 */
#include "ads/build_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class BuildConfigTest : public ::testing::Test {
 protected:
  BuildConfigTest() {
    char pattern[] = "/tmp/fl-config-XXXXXX";
    // mkdtemp replaces the X's in place, which is why the pattern is a writable array, and gives
    // each test a folder of its own.
    folder_ = ::mkdtemp(pattern);
  }
  ~BuildConfigTest() override { std::filesystem::remove_all(folder_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // reader opens it.
  void Write(const char* text) { std::ofstream(folder_ / "config.json") << text; }

  std::filesystem::path folder_;
};

TEST_F(BuildConfigTest, ReadsTheAdsAndTheOfflineServiceOverItsBase) {
  Write(R"({"ads": {"game_id": "0012345", "test_mode": true,
                    "offline_service": {"fill": false, "load_seconds": 0.5}}})");
  fl::OfflineAdSettings base;
  // Not named in the file, so it must come through from the base unchanged.
  base.countdown_seconds = 2.0f;
  std::string error;
  const auto config = ReadBuildConfig(folder_, base, error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->ads.game_id, "0012345");
  EXPECT_TRUE(config->ads.test_mode);
  EXPECT_FALSE(config->offline_service.fill);
  EXPECT_EQ(config->offline_service.load_seconds, 0.5f);
  EXPECT_EQ(config->offline_service.countdown_seconds, 2.0f);
}

TEST_F(BuildConfigTest, AnyFaultIsRefusedWithTheFileAndWhatIsWrong) {
  struct Case {
    const char* text;  // null: no file at all
    const char* fault;
  };
  const Case cases[] = {
      {nullptr, "cannot be read"},
      {"{\"ads\": ", "not valid JSON"},
      {"[1, 2]", "no \"ads\" object"},
      {R"({"about": "no ads"})", "no \"ads\" object"},
      {R"({"ads": 7})", "must be an object"},
      {R"({"ads": {"game_id": "12"}})", "ads.game_id"},
      {R"({"ads": {"game_id": "1234567", "test_mode": false, "offline_service": {"fill": 3}}})",
       "ads.offline_service"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    // Removes the previous case's file, so a null text really means that no file exists.
    std::filesystem::remove(folder_ / "config.json");
    if (c.text) Write(c.text);
    std::string error;
    EXPECT_FALSE(ReadBuildConfig(folder_, {}, error));
    // Position 0 means that the message begins with the full path.
    EXPECT_EQ(error.find((folder_ / "config.json").string()), 0u) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

}  // namespace
