#pragma once
// An advisory lock on a preference file for the life of the process that holds it, so two
// copies of the program never write the same file over each other. The lock lives on
// <file>.lock, because the file itself is replaced by every save.

#include <filesystem>

namespace fl {

class StoreLock {
 public:
  enum class State { kHeld, kBusy, kUnavailable };

  StoreLock() = default;
  // Never waits: another holder gives kBusy, a lock file that cannot be made (its folder
  // does not exist yet, say) kUnavailable.
  static StoreLock Take(const std::filesystem::path& file);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::kUnavailable;
};

}  // namespace fl
