#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fl::log {
namespace {

struct State {
  std::ofstream file;
  Sink sink;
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

}  // namespace

void Write(Level level, std::string_view line) {
  State& s = state();
  if (s.sink) {
    s.sink(level, line);
  } else {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << line << '\n';
    s.file.flush();
  }
}

void SetFile(const std::filesystem::path& file) {
  State& s = state();
  s.file.close();
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  s.file.open(file, std::ios::app);
}

void SetSink(Sink sink) {
  state().sink = std::move(sink);
}

std::filesystem::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "frontline44";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share/frontline44";
  }
  return std::filesystem::path("frontline44");
}

}  // namespace fl::log
