#include "platform/core/json_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/core/quick_json_reader.h"

namespace fl {
namespace {

// Walks without recursion, so the check itself cannot overflow the stack.
bool NestsDeeperThan(const nlohmann::json& root, int limit) {
  // The root counts as level 1 and scalars add no level. With a limit of 2, [[1]] passes, while
  // [[[]]] fails because its innermost array sits at level 3.
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    if (depth > limit) return true;
    for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error) {
  // The quick reader takes what it is sure of; the rest, errors included, is nlohmann's.
  if (auto quick = ReadJsonQuickly(text)) return quick;
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    // Parse again with exceptions only to learn where it broke; a number out of range is
    // not a parse_error, so catch every kind.
    error = "not valid JSON";
    try {
      const nlohmann::json strict = nlohmann::json::parse(text);
      (void)strict;
    } catch (const nlohmann::json::exception& e) {
      error = fmt::format("not valid JSON ({})", e.what());
    }
    return std::nullopt;
  }
  if (NestsDeeperThan(root, kMaxJsonDepth)) {
    error = fmt::format("nests arrays and objects deeper than {} levels", kMaxJsonDepth);
    return std::nullopt;
  }
  return root;
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot be read";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = "cannot be read: not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxDataFileBytes) {
    error = fmt::format("cannot be read: larger than {} bytes", kMaxDataFileBytes);
    return std::nullopt;
  }
  // Binary mode keeps the bytes as stored, with no newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();  // an empty file sets only the copy's failbit
  // Calling str() on the moved stream lets it give up its buffer rather than copy it.
  return std::move(text).str();
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
  std::optional<nlohmann::json> root;
  if (const auto text = ReadDataFile(file, error)) root = ParseJsonText(*text, error);
  // Both steps leave the file's name out of their message, so it is added once here, whichever of
  // them failed.
  if (!root) error = fmt::format("{}: {}", file.string(), error);
  return root;
}

}  // namespace fl
