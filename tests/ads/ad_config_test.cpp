/*
 * Checks which JSON objects ParseAdConfig accepts: the identifier must be a string of seven
 * digits, leading zeros included, and test_mode a boolean that is present.
 */
#include "ads/ad_config.h"

#include <gtest/gtest.h>

namespace {

TEST(AdConfigTest, TheGameIdentifierIsSevenDecimalDigits) {
  struct Case {
    const char* json;
    bool accepted;
  };
  const Case cases[] = {
      {R"({"game_id": "0012345", "test_mode": false})", true},
      {R"({"game_id": "123456", "test_mode": false})", false},
      {R"({"game_id": "12345678", "test_mode": false})", false},
      {R"({"game_id": "12a4567", "test_mode": false})", false},
      {R"({"game_id": 1234567, "test_mode": false})", false},
      {R"({"game_id": "1234567"})", false},
      {R"({"game_id": "1234567", "test_mode": "no"})", false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto config = ParseAdConfig(nlohmann::json::parse(c.json), error);
    EXPECT_EQ(config.has_value(), c.accepted) << c.json;
    // The error text must be empty exactly when a configuration is returned, so callers can rely
    // on either one.
    EXPECT_EQ(error.empty(), c.accepted) << c.json;
  }
}

}  // namespace
