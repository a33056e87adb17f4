#include "platform/prefs/preference_store.h"

#include "platform/core/log.h"
#include "platform/prefs/durable_file.h"

#include <cmath>

namespace fl {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "int entries are 32-bit");

template <typename Wanted>
const Wanted* Find(const PreferenceMap& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<Wanted>(&found->second);
}

}  // namespace

std::filesystem::path PreferenceStore::DefaultPath() {
  return log::UserDataFolder() / "prefs.txt";
}

PreferenceStore PreferenceStore::Open(std::filesystem::path path) {
  PreferenceStore store(std::move(path));
  if (store.path_.empty()) return store;  // kept in memory only
  std::string error;
  const auto bytes = ReadWholeFile(store.path_, error);
  if (!bytes) {
    if (!error.empty()) {
      log::Warning("preferences start empty: {}; {} is left as it is", error, store.path_.string());
      store.write_refusal_ = error;
    }
    return store;
  }
  auto parsed = ParsePreferenceFile(*bytes);
  store.entries_ = std::move(parsed.entries);
  if (parsed.damaged) store.RecoverFrom(*bytes, parsed);
  return store;
}

void PreferenceStore::RecoverFrom(const std::string& damaged_bytes,
                                  const ParsedPreferenceFile& parsed) {
  const std::string file = path_.string();
  std::string error;
  const auto kept = WriteToFreeName(path_, ".damaged-", damaged_bytes, error);
  if (!kept) {
    log::Warning(
        "preferences {} are damaged ({} unreadable lines take defaults); no copy kept ({}),"
        " so it is left as it is",
        file, parsed.unreadable_lines, error);
    write_refusal_ = "the damaged file could not be kept aside";
    return;
  }
  log::Warning("preferences {} are damaged ({} unreadable lines take defaults); kept it as {}",
               file, parsed.unreadable_lines, kept->string());
  // Write the recovered entries at once, so the next start does not meet the same damage.
  dirty_ = true;
  Flush();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int32_t>(entries_, key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(entries_, key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
  const auto* value = Find<std::string>(entries_, key);
  return value ? *value : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Set(key, std::int32_t{value});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  // The file could not read a non-finite value back.
  if (!std::isfinite(value)) {
    log::Warning("preference {} not set: {} is not a finite number", key, value);
    return;
  }
  Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return entries_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return;
  entries_.erase(found);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

std::vector<PreferenceEntry> PreferenceStore::Entries() const {
  std::vector<PreferenceEntry> list;
  list.reserve(entries_.size());
  for (const auto& [key, value] : entries_) {
    list.push_back({key, TypeOf(value), ValueText(value)});
  }
  return list;
}

bool PreferenceStore::Flush() {
  if (!dirty_) return true;
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  const std::string file = path_.string();
  if (!write_refusal_.empty()) {
    log::Warning("preferences not saved to {}: {}", file, write_refusal_);
    return false;
  }
  std::string error;
  if (!ReplaceFileDurably(path_, FormatPreferenceFile(entries_), error)) {
    log::Warning("preferences not saved to {}: {}", file, error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace fl
