#include "state/link_config.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/data/resource_store.h"

std::optional<std::string> ConfiguredLink(std::string_view key) {
  if (!fl::ResourceStore::HasCurrent()) return std::nullopt;
  const std::filesystem::path file = fl::ResourceStore::Current().folder() / "config.json";
  std::ifstream in(file);
  const nlohmann::json config =
      in.is_open() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  const nlohmann::json* links =
      config.is_object() && config.contains("links") ? &config["links"] : nullptr;
  if (!links || !links->is_object() || !links->contains(key) || !(*links)[key].is_string()) {
    fl::log::Error("{}: no \"links.{}\" address", file.string(), key);
    return std::nullopt;
  }
  return (*links)[key].get<std::string>();
}
