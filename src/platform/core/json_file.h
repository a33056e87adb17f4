#pragma once
// Reads JSON text or a file; on failure the error says which file and why. Every data reader
// goes through here, so no parse exception escapes and no document nests deeper than the
// copies and dumps that follow can recurse.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Deeper documents are refused before anything walks them recursively.
inline constexpr int kMaxJsonDepth = 256;

// Null on failure; `error` says why ("not valid JSON (…)", "nests deeper than …").
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

// As ParseJsonText, with the file's name in front of the error.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace fl
