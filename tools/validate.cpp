// frontline-validate [DATA_DIR]: checks every file the game reads, each with the game's own
// reader: build settings, scenes, templates, the phrase table, sounds, animations and effects.
// Non-zero exit on the first file with errors, after printing all of that file's errors.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/build_config.h"
#include "game/register_game.h"
#include "platform/app/data_folder.h"
#include "platform/components/asset_files_check.h"
#include "platform/data/validate.h"
#include "platform/scene_render/register_scene_render.h"

namespace {

fl::LoadErrors CheckBuildConfig(const std::string& folder) {
  std::string error;
  if (ReadBuildConfig(folder, fl::OfflineAdSettings{}, error)) return {};
  const std::string path = (std::filesystem::path(folder) / "config.json").string() + ": ";
  if (error.starts_with(path)) error.erase(0, path.size());
  return {{"data/config.json", "", "", "", error}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: frontline-validate [DATA_DIR]\n");
    return 2;
  }
  const std::optional<std::string> folder = fl::ChooseDataFolder(argc == 2 ? argv[1] : "");
  if (!folder) return 2;
  RegisterGameTypes();
  fl::LoadErrors errors = CheckBuildConfig(*folder);
  if (errors.empty()) errors = fl::ValidateDataFolder(*folder, fl::RegisterSceneRenderAssets);
  if (errors.empty()) errors = fl::CheckAssetFiles(*folder);
  for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.Describe().c_str());
  if (!errors.empty()) {
    std::fprintf(stderr, "frontline-validate: %zu error(s) in %s\n", errors.size(),
                 errors.front().file.c_str());
    return 1;
  }
  std::printf("frontline-validate: %s is valid\n", folder->c_str());
  return 0;
}
