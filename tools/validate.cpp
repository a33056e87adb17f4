// frontline-validate [DATA_DIR]: checks every data file; non-zero exit on the first file
// with errors, after printing all of that file's errors.

#include <cstdio>
#include <optional>
#include <string>

#include "game/register_game.h"
#include "platform/app/data_folder.h"
#include "platform/data/validate.h"
#include "platform/scene_render/register_scene_render.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: frontline-validate [DATA_DIR]\n");
    return 2;
  }
  const std::optional<std::string> folder = fl::ChooseDataFolder(argc == 2 ? argv[1] : "");
  if (!folder) return 2;
  RegisterGameTypes();
  const fl::LoadErrors errors = fl::ValidateDataFolder(*folder, fl::RegisterSceneRenderAssets);
  for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.Describe().c_str());
  if (!errors.empty()) {
    std::fprintf(stderr, "frontline-validate: %zu error(s) in %s\n", errors.size(),
                 errors.front().file.c_str());
    return 1;
  }
  std::printf("frontline-validate: %s is valid\n", folder->c_str());
  return 0;
}
