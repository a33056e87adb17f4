/*
 * Turns the "ads" JSON object into an AdConfig, checking its shape, then the identifier, then the
 * test flag, and stops at the first problem, so `error` names just one.
 */
#include "ads/ad_config.h"

#include <algorithm>

namespace {
constexpr std::size_t kGameIdDigits = 7;
}

std::optional<AdConfig> ParseAdConfig(const nlohmann::json& ads, std::string& error) {
  if (!ads.is_object()) {
    error = "\"ads\" must be an object";
    return std::nullopt;
  }
  const auto id = ads.find("game_id");
  const std::string digits = id != ads.end() && id->is_string() ? id->get<std::string>() : "";
  // Length alone would let "12a4567" through, so each character is checked as well.
  if (digits.size() != kGameIdDigits ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    error = "\"ads.game_id\" must be a string of seven decimal digits";
    return std::nullopt;
  }
  const auto test = ads.find("test_mode");
  if (test == ads.end() || !test->is_boolean()) {
    error = "\"ads.test_mode\" must be true or false";
    return std::nullopt;
  }
  return AdConfig{digits, test->get<bool>()};
}
