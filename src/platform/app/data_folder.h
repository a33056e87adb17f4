#pragma once
// Where the game's data lives when no --data folder is given: beside an installed program
// (<prefix>/share/frontline44 for <prefix>/bin/frontline), else, for a program still in its
// build tree, the source tree's. Relative to the running program, so a copied prefix still works.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fl {

struct DataFolderSearch {
  std::optional<std::filesystem::path> found;
  std::vector<std::filesystem::path> looked_in;  // in the order tried
};

// Tries the installed folder, then the development one; a folder counts when it holds
// project.json.
DataFolderSearch FindDataFolder(const std::filesystem::path& program);

// The folder to use: `option` when given, else the one found; nothing, after one error line
// naming every place looked in, when there is none.
std::optional<std::string> ChooseDataFolder(const std::string& option);

// The running program's own path (empty when the system cannot say).
std::filesystem::path RunningProgram();

}  // namespace fl
