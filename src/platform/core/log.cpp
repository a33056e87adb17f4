/*
 * Writes each log line to the sink, or to stderr without one, and also to a file when SetFile has
 * opened one. One mutex guards the sink, the file and its byte count, which decides when Rotate
 * starts a new file.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace fl::log {
namespace {

struct State {
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t bytes = 0;  // in the file now
  Sink sink;
  std::mutex writing;  // a line is written whole, whichever thread writes it
};

State& state() {
  static State s;
  return s;
}

const char* Prefix(Level level) {
  switch (level) {
    case Level::kInfo:
      return "";
    case Level::kWarning:
      return "warning: ";
    case Level::kError:
      return "error: ";
  }
  return "";
}

// The current file becomes <file>.1, replacing the older one, and a new file starts.
void Rotate(State& s) {
  // Closed before the rename, since an open stream could go on writing to the renamed file.
  s.file.close();
  std::error_code ec;
  auto old = s.path;
  old += ".1";
  std::filesystem::rename(s.path, old, ec);
  s.file.open(s.path, std::ios::app);
  s.bytes = 0;
}

}  // namespace

void Write(Level level, std::string_view line) {
  State& s = state();
  const std::lock_guard lock(s.writing);
  if (s.sink) {
    // Called with the lock held, so a sink must not call Write or SetSink itself.
    s.sink(level, line);
  } else {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (s.file.is_open()) {
    const std::string_view prefix = Prefix(level);
    s.file << prefix << line << '\n';
    s.file.flush();
    // Counts the newline too: a warning of 5 characters adds 9 + 5 + 1 = 15.
    s.bytes += prefix.size() + line.size() + 1;
    if (s.bytes >= kMaxFileBytes) Rotate(s);
  }
}

void SetFile(const std::filesystem::path& file) {
  State& s = state();
  const std::lock_guard lock(s.writing);
  s.file.close();
  s.path = file;
  // An empty path turns file logging off.
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
  // A file that does not exist yet has no size to read and counts as 0.
  s.bytes = ec ? 0 : bytes;
  if (s.bytes >= kMaxFileBytes) {
    Rotate(s);
  } else {
    s.file.open(file, std::ios::app);
  }
}

void SetSink(Sink sink) {
  const std::lock_guard lock(state().writing);
  state().sink = std::move(sink);
}

std::filesystem::path UserDataFolder() {
  // A variable that is set but empty counts as unset; with neither one, the folder is relative to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "frontline44";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share/frontline44";
  }
  return std::filesystem::path("frontline44");
}

}  // namespace fl::log
