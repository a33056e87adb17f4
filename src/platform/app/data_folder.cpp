/*
 * Settles which data folder to use: an explicit option wins, otherwise candidates are derived from
 * the running program's path and the first that holds the project file is taken.
 */
#include "platform/app/data_folder.h"

#include <system_error>

#include "platform/core/log.h"

namespace fl {
namespace {

bool HoldsData(const std::filesystem::path& folder) {
  // The error code overload makes a folder that cannot be examined count as holding no data
  // instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "project.json", ec);
}

}  // namespace

std::filesystem::path RunningProgram() {
  std::error_code ec;
  auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : program;
}

DataFolderSearch FindDataFolder(const std::filesystem::path& program) {
  DataFolderSearch search;
  if (!program.empty()) {
    search.looked_in.push_back(
        (program.parent_path() / ".." / "share" / "frontline44").lexically_normal());
  }
  // Only a program inside its build tree reads the source tree's data; an installed copy
  // must carry its own.
  const std::string build_tree = FL_BUILD_DIR;
  // The added slash stops a sibling such as /src/build2 from matching /src/build.
  if (program.string().starts_with(build_tree + "/")) {
    search.looked_in.push_back(std::filesystem::path(FL_SOURCE_DIR) / "data");
  }
  for (const auto& folder : search.looked_in) {
    if (HoldsData(folder)) {
      search.found = folder;
      break;
    }
  }
  return search;
}

std::optional<std::string> ChooseDataFolder(const std::string& option) {
  // A given folder is returned unchecked, without looking for project.json.
  if (!option.empty()) return option;
  const DataFolderSearch search = FindDataFolder(RunningProgram());
  if (search.found) return search.found->string();
  std::string places;
  for (const auto& folder : search.looked_in) {
    places += (places.empty() ? "" : ", ") + folder.string();
  }
  log::Error("Cannot find the game's data (looked in {}); give its folder with --data DIR",
             places.empty() ? "no place" : places);
  return std::nullopt;
}

}  // namespace fl
