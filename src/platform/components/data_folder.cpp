/*
 * Builds asset paths from the current resource store's folder.
 */
#include "platform/components/data_folder.h"

#include <string>

#include "platform/data/resource_store.h"

namespace fl {

std::filesystem::path DataFolder() {
  return ResourceStore::HasCurrent() ? ResourceStore::Current().folder() : std::filesystem::path();
}

// The extension needs its dot: "sounds", "shot" and ".wav" give sounds/shot.wav below the folder.
std::filesystem::path AssetFile(std::string_view kind_folder, std::string_view name,
                                std::string_view extension) {
  if (!ResourceStore::HasCurrent()) return {};
  return ResourceStore::Current().folder() / kind_folder /
         (std::string(name) + std::string(extension));
}

}  // namespace fl
