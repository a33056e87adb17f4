#include "platform/core/json_file.h"

#include <fmt/format.h>

#include <fstream>

namespace fl {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = fmt::format("{}: cannot be read", file.string());
    return std::nullopt;
  }
  nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    error = fmt::format("{}: not valid JSON", file.string());
    return std::nullopt;
  }
  return root;
}

}  // namespace fl
