#pragma once
// Where components read their asset files: the current resource store's data folder.

#include <filesystem>
#include <string_view>

namespace fl {

// The current resource store's folder; empty without one.
std::filesystem::path DataFolder();

// `kind_folder`/`name``extension` in the data folder; empty without a resource store.
std::filesystem::path AssetFile(std::string_view kind_folder, std::string_view name,
                                std::string_view extension);

}  // namespace fl
