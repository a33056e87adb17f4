#pragma once
// Reads a JSON file; on failure the error says which file and why.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace fl {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace fl
