/*
 * Looks up one web address in config.json, reading the file afresh on each call, so an edit to it
 * shows at the next lookup.
 */
#include "state/link_config.h"

#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/data/resource_store.h"

std::optional<std::string> ConfiguredLink(std::string_view key) {
  // With no current store there is no folder to look in, so the result is empty without a log
  // line.
  if (!fl::ResourceStore::HasCurrent()) return std::nullopt;
  const std::filesystem::path file = fl::ResourceStore::Current().folder() / "config.json";
  std::string error;
  const std::optional<nlohmann::json> config = fl::ReadJsonFile(file, error);
  if (!config) {
    fl::log::Error("{}", error);
    return std::nullopt;
  }
  const auto links = config->find("links");
  if (links != config->end() && links->is_object()) {
    const auto address = links->find(key);
    if (address != links->end() && address->is_string()) return address->get<std::string>();
  }
  fl::log::Error("{}: no \"links.{}\" address", file.string(), key);
  return std::nullopt;
}
