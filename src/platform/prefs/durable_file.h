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

// Moves `path` to the first free name <path><suffix>1, <path><suffix>2, ... and returns it.
std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& path,
                                                    std::string_view suffix, std::string& error);

enum class ReadOutcome { kRead, kMissing, kTooLarge, kFailed };

struct FileRead {
  ReadOutcome outcome = ReadOutcome::kFailed;
  std::string bytes;  // when read
  std::string error;  // when failed: why
};

// Reads a whole regular file of at most `max_bytes`. Anything else (a folder, a pipe, a
// device) fails without blocking or reading from it; a longer file is kTooLarge and left
// unread.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace fl
