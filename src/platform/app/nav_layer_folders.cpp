/*
 * Picks the folders to search for nav layers and the one to save them in. A bake folder overrides
 * everything and leaves the search list empty; otherwise the program's own folder comes before the
 * user's cache.
 */
#include "platform/app/nav_layer_folders.h"

#include <cstdlib>
#include <string>

namespace fl {
namespace {

// A variable set to empty text counts as unset; with neither usable, the result is empty and no
// cache is used.
std::filesystem::path UserCacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "frontline44";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".cache/frontline44";
  }
  return {};
}

}  // namespace

NavLayerFolders ChooseNavLayerFolders(const std::filesystem::path& program,
                                      const std::filesystem::path& bake) {
  NavLayerFolders folders;
  if (!bake.empty()) {
    folders.save = bake;
    return folders;
  }
  const std::string build_tree = FL_BUILD_DIR;
  // The added slash keeps a sibling such as build-old from matching build.
  if (program.string().starts_with(build_tree + "/")) {
    folders.search.push_back(std::filesystem::path(build_tree) / "nav-layers");
  } else if (!program.empty()) {
    // For /usr/bin/frontline this gives /usr/share/frontline44/nav-layers, worked out from the
    // text alone.
    folders.search.push_back(
        (program.parent_path() / ".." / "share" / "frontline44" / "nav-layers").lexically_normal());
  }
  if (const std::filesystem::path cache = UserCacheFolder(); !cache.empty()) {
    folders.save = cache / "nav-layers";
    folders.search.push_back(folders.save);
  }
  return folders;
}

}  // namespace fl
