#pragma once
// data/config.json, the build settings: the advertising client's settings and the offline
// advertising service's. The game reads it at start and the data validator checks it, both
// through this one reader.

#include <filesystem>
#include <optional>
#include <string>

#include "ads/ad_config.h"
#include "platform/ads/offline_ad_settings.h"

struct BuildConfig {
  AdConfig ads;
  fl::OfflineAdSettings offline_service;
};

// Reads <data_folder>/config.json; `offline_base` fills what its "offline_service" leaves out.
// Nothing and an error starting with the file's name when anything is missing or wrong.
std::optional<BuildConfig> ReadBuildConfig(const std::filesystem::path& data_folder,
                                           const fl::OfflineAdSettings& offline_base,
                                           std::string& error);
