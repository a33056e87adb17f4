#pragma once
// Reads every sound, animation and effect file of a data folder with the readers the game
// loads them with, so a broken file fails the data check instead of a battle.

#include <filesystem>

#include "platform/data/load_error.h"

namespace fl {

// The error of the first file that does not read (folders in name order, then files), or none.
LoadErrors CheckAssetFiles(const std::filesystem::path& data_folder);

}  // namespace fl
