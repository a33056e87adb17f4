/*
 * Keeps the preferences in a map and moves them between it and one file. Opening for use takes the
 * lock, reads, and repairs damage only if writing is allowed. Setters and deletions change just
 * the map and raise `dirty_`; Flush and FlushWhenDue both go through Write, which saves the whole
 * map and lowers it. `write_refusal_` is the gate they share: nothing here clears it once set, and
 * it makes every later save of a changed, file-backed store fail with that reason.
 */
#include "platform/prefs/preference_store.h"

#include "platform/core/log.h"
#include "platform/prefs/durable_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

// SetInt brace-initializes an int32_t from an int and GetInt returns one as an int; equal sizes
// mean that neither loses a value.
static_assert(sizeof(int) == sizeof(std::int32_t), "int entries are 32-bit");

// Null stands both for a missing key and for a value of another type, so getters need one test.
// The pointer leads into `entries`: use it before the map changes.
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
  // The lock comes before the read. Otherwise another process could save in between, and this
  // store's next save would undo its changes.
  store.TakeLock();
  store.Read(/*repair=*/store.write_refusal_.empty());
  return store;
}

PreferenceStore PreferenceStore::OpenToRead(std::filesystem::path path) {
  PreferenceStore store(std::move(path));
  // Set before Read, which keeps an existing refusal when the file cannot be read.
  store.write_refusal_ = "opened only to read";
  if (!store.path_.empty()) store.Read(/*repair=*/false);
  return store;
}

void PreferenceStore::TakeLock() {
  lock_ = StoreLock::Take(path_);
  // kUnavailable is not a refusal: a folder that does not exist yet gives it too, and Write tries
  // the lock again.
  if (lock_.state() != StoreLock::State::kBusy) return;
  log::Warning(
      "preferences {} are in use by another copy of the game; this run reads them"
      " but saves nothing",
      path_.string());
  write_refusal_ = "another copy of the game is using them";
}

void PreferenceStore::Read(bool repair) {
  FileRead read = ReadRegularFile(path_, kMaxFileBytes);
  switch (read.outcome) {
    case ReadOutcome::kMissing:
      // No refusal is set, so the first save creates the file.
      return;
    case ReadOutcome::kFailed:
      log::Warning("preferences start empty: {}; {} is left as it is", read.error, path_.string());
      read_problem_ = read.error;
      // Saving this empty store would wipe out a file that may still hold good entries, so writing
      // is refused. An earlier reason stays.
      if (write_refusal_.empty()) write_refusal_ = read.error;
      return;
    case ReadOutcome::kTooLarge:
      read_problem_ = fmt::format("{} is larger than {} bytes", path_.string(), kMaxFileBytes);
      if (repair) {
        SetAsideTooLarge();
      } else {
        log::Warning("preferences start empty: {}", read_problem_);
      }
      return;
    case ReadOutcome::kRead:
      break;
  }
  auto parsed = ParsePreferenceFile(read.bytes);
  entries_ = std::move(parsed.entries);
  if (!parsed.damaged) return;
  if (repair) {
    RecoverFrom(read.bytes, parsed);
  } else {
    log::Warning("preferences {} are damaged ({} unreadable lines take defaults)", path_.string(),
                 parsed.unreadable_lines);
  }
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
    // The file holds the only copy of its unreadable lines, and a save would replace them.
    write_refusal_ = "the damaged file could not be kept aside";
    return;
  }
  log::Warning("preferences {} are damaged ({} unreadable lines take defaults); kept it as {}",
               file, parsed.unreadable_lines, kept->string());
  // Write the recovered entries at once, so the next start does not meet the same damage.
  dirty_ = true;
  // The result can be ignored: Flush logs a failure and leaves `dirty_` set for a later try.
  Flush();
}

// Moves the file instead of copying it, because its contents were not kept in memory. Once it is
// moved, `path_` is free for the next save; nothing was recovered, so the store is not marked
// dirty.
void PreferenceStore::SetAsideTooLarge() {
  std::string error;
  const auto kept = MoveToFreeName(path_, ".damaged-", error);
  if (!kept) {
    log::Warning(
        "preferences start empty: {}; it could not be kept aside ({}), so it is left"
        " as it is",
        read_problem_, error);
    write_refusal_ = "the damaged file could not be kept aside";
    return;
  }
  log::Warning("preferences start empty: {}; kept it as {}", read_problem_, kept->string());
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

// Only a real change raises `dirty_`: setting 5 over 5 causes no write. Values of different types
// compare unequal, so float 1 over int 1 does count and changes the stored type.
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

std::string PreferenceStore::Write() {
  // Tested first, so a store without changes reports success even where writing is refused.
  if (!dirty_) return "";
  if (path_.empty()) {
    // With no file to write, the changes count as saved.
    dirty_ = false;
    return "";
  }
  if (!write_refusal_.empty()) return write_refusal_;
  // A store opened before its folder existed locks the file once the folder is made.
  if (lock_.state() == StoreLock::State::kUnavailable) {
    std::error_code ignored;  // a folder that cannot be made fails the write below
    std::filesystem::create_directories(path_.parent_path(), ignored);
    TakeLock();
    // The new attempt may find the lock busy, and then TakeLock has just set a refusal that must
    // stop this write.
    if (!write_refusal_.empty()) return write_refusal_;
  }
  std::string error;
  // `dirty_` stays set on failure, so the next try writes the full map again.
  if (!ReplaceFileDurably(path_, FormatPreferenceFile(entries_), error)) return error;
  dirty_ = false;
  return "";
}

// Tries at once, whatever wait FlushWhenDue has set, and leaves the timing fields alone.
// `last_failure_` is shared, so FlushWhenDue sees this outcome as the previous one.
bool PreferenceStore::Flush() {
  last_failure_ = Write();
  if (last_failure_.empty()) return true;
  log::Warning("preferences not saved to {}: {}", path_.string(), last_failure_);
  return false;
}

void PreferenceStore::FlushWhenDue(double now) {
  constexpr double kFirstWait = 1.0;
  constexpr double kLongestWait = 60.0;
  constexpr double kLogEvery = 60.0;
  if (!dirty_ || now < next_try_) return;
  // Must be read before Write's result replaces `last_failure_`.
  const bool was_failing = save_failing();
  last_failure_ = Write();
  if (last_failure_.empty()) {
    if (was_failing) log::Info("preferences saved to {} again", path_.string());
    // `next_try_` needs no reset, as `now` has already reached it.
    retry_wait_ = 0.0;
    unlogged_failures_ = 0;
    return;
  }
  // A first failure at 10 s sets the next try for 11, then 13, 17, 25, 41 and 73; the wait after
  // 32 would be 64 and is capped at 60.
  retry_wait_ = retry_wait_ == 0.0 ? kFirstWait : std::min(retry_wait_ * 2.0, kLongestWait);
  next_try_ = now + retry_wait_;
  // In that run the failure at 10 is logged and those at 11, 13, 17, 25 and 41 are only counted.
  // At 73, 63 seconds have passed, so the line reports 5 more failed tries.
  if (was_failing && now - last_logged_ < kLogEvery) {
    ++unlogged_failures_;
    return;
  }
  if (unlogged_failures_ > 0) {
    log::Warning("preferences not saved to {}: {} ({} more tries failed since the last line)",
                 path_.string(), last_failure_, unlogged_failures_);
  } else {
    log::Warning("preferences not saved to {}: {}", path_.string(), last_failure_);
  }
  last_logged_ = now;
  unlogged_failures_ = 0;
}

}  // namespace fl
