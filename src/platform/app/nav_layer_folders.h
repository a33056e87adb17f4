#pragma once
// Where built navigation layers are looked for and kept: the layers baked for a program's
// scenes (<prefix>/share/frontline44/nav-layers beside an installed program, nav-layers in the
// build tree for one still there), then the user's cache folder, which also keeps what a run
// had to build. A bake run keeps them in its own folder instead.

#include <filesystem>
#include <vector>

namespace fl {

struct NavLayerFolders {
  std::vector<std::filesystem::path> search;
  std::filesystem::path save;
};

// `bake`: the folder a bake run fills (empty for a normal run).
NavLayerFolders ChooseNavLayerFolders(const std::filesystem::path& program,
                                      const std::filesystem::path& bake);

}  // namespace fl
