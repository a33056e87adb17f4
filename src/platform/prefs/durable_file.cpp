/*
 * Writes, moves and reads whole files through POSIX calls. Both writers pass their descriptor to
 * FinishFile, which writes, syncs and closes it, and then call SyncFolder, because a file's own
 * sync does not make its name last. The reader goes through one descriptor from the type check to
 * the last byte. Failures come back as text naming the path and, for system calls, the errno
 * message.
 */
#include "platform/prefs/durable_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fl {
namespace {

// Bounds the search for a free name; far more kept copies than anyone keeps.
constexpr int kMaxFreeNameTries = 100000;

// Reads errno, so call it straight after the failing call, before a close() or unlink() can
// overwrite the reason.
std::string Failure(std::string_view what, const std::filesystem::path& path) {
  return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

// A bare name such as "prefs.txt" has an empty parent, which open() would reject, so the current
// folder stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  auto folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// write() may take only part of the bytes: after 4096 of 10000, the view shrinks to the other 5904
// and the loop goes on. Empty input succeeds at once.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, so the loop cannot spin without progress.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes, syncs and closes `fd`; closes it on failure too.
bool FinishFile(int fd, std::string_view bytes, const std::filesystem::path& path,
                std::string& error) {
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    error = Failure("cannot write", path);
    ::close(fd);
    return false;
  }
  // close() can still report a late write error. It is not called again after failing, since the
  // descriptor number may already belong to another file.
  if (::close(fd) != 0) {
    error = Failure("cannot close", path);
    return false;
  }
  return true;
}

// Makes a rename or a new name in `folder` reach the disk.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    error = Failure("cannot sync folder", folder);
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

}  // namespace

bool ReplaceFileDurably(const std::filesystem::path& path, std::string_view bytes,
                        std::string& error) {
  const auto folder = FolderOf(path);
  std::error_code ignored;  // a folder that cannot be made shows up as an open failure below
  std::filesystem::create_directories(folder, ignored);

  auto temporary = path;
  temporary += ".tmp";
  // O_TRUNC reuses a temporary file left by an interrupted save. The name is fixed, so two writers
  // of the same path must not run at once.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Failure("cannot create", temporary);
    return false;
  }
  if (!FinishFile(fd, bytes, temporary, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new bytes are synced by now. Renaming earlier could leave `path` naming a file whose
  // contents never reached the disk.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = Failure("cannot rename over", path);
    ::unlink(temporary.c_str());
    return false;
  }
  // The new bytes are already under `path` here, so a failure of this step does not mean that the
  // old ones are still there.
  return SyncFolder(folder, error);
}

std::optional<std::filesystem::path> WriteToFreeName(const std::filesystem::path& path,
                                                     std::string_view suffix,
                                                     std::string_view bytes, std::string& error) {
  for (int number = 1; number <= kMaxFreeNameTries; ++number) {
    auto candidate = path;
    candidate += fmt::format("{}{}", suffix, number);
    // O_EXCL makes the check and the creation one step, so a file that appears meanwhile is
    // skipped, not overwritten. With 1 and 2 taken, the third pass creates <path><suffix>3.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = Failure("cannot create", candidate);
      return std::nullopt;
    }
    // On failure the copy is removed, so a partial one is not left looking like a kept file.
    if (!FinishFile(fd, bytes, candidate, error) || !SyncFolder(FolderOf(path), error)) {
      ::unlink(candidate.c_str());
      return std::nullopt;
    }
    return candidate;
  }
  error = fmt::format("no free name {}{}N", path.string(), suffix);
  return std::nullopt;
}

std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& path,
                                                    std::string_view suffix, std::string& error) {
  for (int number = 1; number <= kMaxFreeNameTries; ++number) {
    auto candidate = path;
    candidate += fmt::format("{}{}", suffix, number);
    // link() never replaces an existing name, unlike rename().
    if (::link(path.c_str(), candidate.c_str()) != 0) {
      if (errno == EEXIST) continue;
      error = Failure("cannot keep aside", path);
      return std::nullopt;
    }
    // The file has both names until unlink(), so an interruption here leaves it reachable under at
    // least one.
    if (::unlink(path.c_str()) != 0 || !SyncFolder(FolderOf(path), error)) {
      // SyncFolder fills `error` itself, so an empty one means that unlink() failed. This needs
      // the caller to pass `error` in empty.
      if (error.empty()) error = Failure("cannot remove", path);
      return std::nullopt;
    }
    return candidate;
  }
  error = fmt::format("no free name {}{}N", path.string(), suffix);
  return std::nullopt;
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t max_bytes) {
  FileRead result;
  // Non-blocking, so opening a pipe with no writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // ENOTDIR: a folder on the way is a file, so there is no such file either.
    if (errno == ENOENT || errno == ENOTDIR) {
      result.outcome = ReadOutcome::kMissing;
    } else {
      result.error = Failure("cannot open", path);
    }
    return result;
  }
  struct stat info {};
  // Checks the open descriptor, not the name, so the file tested is the one read below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = fmt::format("{} is not a regular file", path.string());
    ::close(fd);
    return result;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) {
    result.outcome = ReadOutcome::kTooLarge;
    ::close(fd);
    return result;
  }
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error = Failure("cannot read", path);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(got));
    // A file that grows while it is read is still bounded.
    if (result.bytes.size() > max_bytes) {
      result.outcome = ReadOutcome::kTooLarge;
      // Drops the part already read, so kTooLarge comes without bytes here as it does above.
      result.bytes.clear();
      ::close(fd);
      return result;
    }
  }
  ::close(fd);
  result.outcome = ReadOutcome::kRead;
  return result;
}

}  // namespace fl
