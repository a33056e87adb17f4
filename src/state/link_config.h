#pragma once
// The web addresses of the game (privacy policy, store page), read from the "links" object of
// data/config.json in the data folder of the current run; never from the preference store.

#include <optional>
#include <string>
#include <string_view>

// The address under `key` ("privacy_policy", "store_page"); empty, with a log line naming
// the file and the key, when it is missing or the file cannot be read.
std::optional<std::string> ConfiguredLink(std::string_view key);
