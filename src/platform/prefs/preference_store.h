#pragma once
// The player's key-value preferences: int, float and string entries kept in one text file.
// Reads take a default; a key stored with another type reads as the default too.
// Changes stay in memory until Flush, which replaces the file atomically and durably.

#include "platform/prefs/preference_file_format.h"
#include "platform/prefs/preference_value.h"
#include "platform/prefs/store_lock.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

class PreferenceStore {
 public:
  // <user data folder>/prefs.txt
  static std::filesystem::path DefaultPath();

  // Files larger than this are not preferences: they are treated as damaged.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // Loads `path`; a missing file is an empty store. A damaged file never fails the load:
  // what can be read is kept, a copy of the damaged file is kept as <path>.damaged-N,
  // the recovered entries are written back, and one warning names both files. Only a
  // regular file is read; anything else starts the store empty and is never replaced.
  // The store holds a lock on the file while it lives: when another process holds it,
  // this store reads the file but never writes it.
  static PreferenceStore Open(std::filesystem::path path);
  // Loads `path` only to read it: nothing is locked, written, repaired or kept aside.
  static PreferenceStore OpenToRead(std::filesystem::path path);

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

  // Why the file could not be read ("" when it was read, or there was none).
  const std::string& read_problem() const { return read_problem_; }

  // Writes the file when dirty; does nothing (and succeeds) otherwise. Failures are logged
  // and leave the store dirty, so a later Flush tries again.
  bool Flush();

  // Flush for a frame loop, `now` in seconds of any steady clock: after a failure the next
  // try waits 1, 2, 4 … up to 60 seconds, and a failure is logged the first time and then
  // at most once a minute, with the number of tries that failed meanwhile.
  void FlushWhenDue(double now);
  // True while the last write failed and the changes are not on disk.
  bool save_failing() const { return !last_failure_.empty(); }

 private:
  explicit PreferenceStore(std::filesystem::path path) : path_(std::move(path)) {}

  void TakeLock();
  void Read(bool repair);
  void Set(std::string_view key, PreferenceValue value);
  void RecoverFrom(const std::string& damaged_bytes, const ParsedPreferenceFile& parsed);
  void SetAsideTooLarge();
  // Writes when dirty; "" on success, else why not.
  std::string Write();

  std::filesystem::path path_;
  PreferenceMap entries_;
  bool dirty_ = false;
  // Set when the file on disk must not be replaced: it could not be read, or it is damaged
  // and no copy of it could be kept.
  std::string write_refusal_;
  std::string read_problem_;
  StoreLock lock_;
  std::string last_failure_;
  double next_try_ = 0.0;
  double retry_wait_ = 0.0;
  double last_logged_ = 0.0;
  int unlogged_failures_ = 0;
};

}  // namespace fl
