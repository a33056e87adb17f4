#pragma once
// File writes that survive a crash or power loss at any moment.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Replaces `path` with `bytes`: writes <path>.tmp in the same folder, syncs it, renames it over
// `path` and syncs the folder, so `path` holds either its old bytes or all the new ones.
// Creates the folder if needed. On failure `error` says why.
bool ReplaceFileDurably(const std::filesystem::path& path, std::string_view bytes,
                        std::string& error);

// Writes `bytes` to the first free name <path><suffix>1, <path><suffix>2, ... and returns it.
// An existing file is never overwritten.
std::optional<std::filesystem::path> WriteToFreeName(const std::filesystem::path& path,
                                                     std::string_view suffix,
                                                     std::string_view bytes, std::string& error);

// Reads a whole file. A missing file gives an empty optional with an empty `error`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

}  // namespace fl
