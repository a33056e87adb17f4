#pragma once
// Reads JSON text or a file; on failure the error says which file and why. Every data reader
// goes through here, so no parse exception escapes and no document nests deeper than the
// copies and dumps that follow can recurse.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Deeper documents are refused before anything walks them recursively.
inline constexpr int kMaxJsonDepth = 256;

// Null on failure; `error` says why ("not valid JSON (…)", "nests deeper than …").
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

// Data files larger than this are refused before they are read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 64u << 20;

// The bytes of a regular file of at most kMaxDataFileBytes. A pipe, device or folder is
// refused unread: reading one could wait for ever or never end. Null on failure, with `error`
// saying why (without the file's name).
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::string& error);

// ReadDataFile and ParseJsonText, with the file's name in front of the error.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace fl
