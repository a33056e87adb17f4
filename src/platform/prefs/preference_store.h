#pragma once
// The player's key-value preferences: int, float and string entries kept in one text file.
// Reads take a default; a key stored with another type reads as the default too.
// Changes stay in memory until Flush, which replaces the file atomically and durably.

#include "platform/prefs/preference_file_format.h"
#include "platform/prefs/preference_value.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

class PreferenceStore {
 public:
  // <user data folder>/prefs.txt
  static std::filesystem::path DefaultPath();

  // Loads `path`; a missing file is an empty store. A damaged file never fails the load:
  // what can be read is kept, a copy of the damaged file is kept as <path>.damaged-N,
  // the recovered entries are written back, and one warning names both files.
  static PreferenceStore Open(std::filesystem::path path);

  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string fallback) const;

  void SetInt(std::string_view key, int value);
  // Only finite values are kept; anything else is refused with a warning.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Every entry, sorted by key.
  std::vector<PreferenceEntry> Entries() const;

  // True when something changed since the last successful Flush.
  bool dirty() const { return dirty_; }
  const std::filesystem::path& path() const { return path_; }

  // Writes the file when dirty; does nothing (and succeeds) otherwise. Failures are logged
  // and leave the store dirty, so a later Flush tries again.
  bool Flush();

 private:
  explicit PreferenceStore(std::filesystem::path path) : path_(std::move(path)) {}

  void Set(std::string_view key, PreferenceValue value);
  void RecoverFrom(const std::string& damaged_bytes, const ParsedPreferenceFile& parsed);

  std::filesystem::path path_;
  PreferenceMap entries_;
  bool dirty_ = false;
  // Set when the file on disk must not be replaced: it could not be read, or it is damaged
  // and no copy of it could be kept.
  std::string write_refusal_;
};

}  // namespace fl
