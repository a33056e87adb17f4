#pragma once
// Build settings of the advertising client, read from the "ads" object of data/config.json.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

struct AdConfig {
  std::string game_id;  // the service's identifier of this game: seven decimal digits
  bool test_mode = false;
};

// What ad managers are built with; main sets it from the config file.
inline std::optional<AdConfig> current_ad_config;

// Reads {"game_id": "1234567", "test_mode": false, …}; other keys belong to others.
// A missing or malformed value sets `error` and gives nothing.
std::optional<AdConfig> ParseAdConfig(const nlohmann::json& ads, std::string& error);
