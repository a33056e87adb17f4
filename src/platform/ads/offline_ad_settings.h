#pragma once
// How the offline advertising service behaves: whether it has ads to give, which failures
// it reports, which outcome a show ends with, and its delays. Players' machines use the
// defaults; tests and the command line force the rest.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/ads/ad_client.h"

namespace fl {

struct OfflineAdSettings {
  bool fill = true;  // false: every load reports NoFill
  std::optional<AdInitializationError> initialization_failure;
  std::optional<AdShowError> show_failure;  // every show of a loaded ad fails with it
  std::optional<AdCompletion> outcome;      // how every show ends, however it was closed
  float initialize_seconds = 0.8f;          // [Limit: >= 0] [Units: s of real time]
  float load_seconds = 1.5f;
  float show_start_seconds = 0.3f;
  float countdown_seconds = 5.0f;
};

// Reads an object with any of the keys "fill", "initialization_failure", "show_failure",
// "outcome" (names as NameOf writes them, or null) and the four "*_seconds". Missing keys
// keep `base`; an unknown key or a bad value sets `error` (naming the key) and gives nothing.
std::optional<OfflineAdSettings> ParseOfflineAdSettings(const nlohmann::json& json,
                                                        const OfflineAdSettings& base,
                                                        std::string& error);

std::optional<AdInitializationError> AdInitializationErrorNamed(std::string_view name);
std::optional<AdShowError> AdShowErrorNamed(std::string_view name);
std::optional<AdCompletion> AdCompletionNamed(std::string_view name);

}  // namespace fl
