/*
 * Holds an flock on a side file through an open descriptor. Closing that descriptor releases the
 * lock, so destruction, move assignment and process exit all give it up, while the side file
 * stays.
 */
#include "platform/prefs/store_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fl {

StoreLock StoreLock::Take(const std::filesystem::path& file) {
  StoreLock lock;
  auto name = file;
  name += ".lock";
  lock.fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (lock.fd_ < 0) return lock;
  int taken;
  do {
    taken = ::flock(lock.fd_, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken == 0) {
    lock.state_ = State::kHeld;
  } else {
    // Reads errno before close() can change it.
    lock.state_ = errno == EWOULDBLOCK ? State::kBusy : State::kUnavailable;
    ::close(lock.fd_);
    lock.fd_ = -1;
  }
  return lock;
}

// Takes the descriptor away from the source, so just one object closes it.
StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = other.state_;
  }
  return *this;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace fl
