/*
 * Reads config.json into the settings of the advertising client and of the offline service.
 * Problems found after the JSON has been read leave through `fail`, which puts the file's path in
 * front.
 */
#include "ads/build_config.h"

#include "platform/core/json_file.h"

std::optional<BuildConfig> ReadBuildConfig(const std::filesystem::path& data_folder,
                                           const fl::OfflineAdSettings& offline_base,
                                           std::string& error) {
  const std::filesystem::path file = data_folder / "config.json";
  const auto config = fl::ReadJsonFile(file, error);
  if (!config) return std::nullopt;
  auto fail = [&](const std::string& what) -> std::optional<BuildConfig> {
    error = file.string() + ": " + what;
    return std::nullopt;
  };
  // The const operator[] below needs an existing key, so this check must stay ahead of it.
  if (!config->is_object() || !config->contains("ads")) return fail("has no \"ads\" object");
  const nlohmann::json& ads = (*config)["ads"];
  std::string problem;
  auto ad_config = ParseAdConfig(ads, problem);
  if (!ad_config) return fail(problem);
  // Starting from the caller's base means a file without "offline_service" yields that base
  // unchanged.
  BuildConfig build{*ad_config, offline_base};
  if (const auto service = ads.find("offline_service"); service != ads.end()) {
    auto settings = fl::ParseOfflineAdSettings(*service, offline_base, problem);
    if (!settings) return fail("\"ads.offline_service\": " + problem);
    build.offline_service = *settings;
  }
  return build;
}
