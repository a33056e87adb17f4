#pragma once
// Diagnostic log: every line goes to stderr and to the log file of the user's data folder.

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace fl::log {

enum class Level { kInfo, kWarning, kError };

// Writes one line. The file is opened on first use (see SetFile).
void Write(Level level, std::string_view line);

// Sends later lines to this file as well (created with its folder); empty path = stderr only.
// A file that reaches kMaxFileBytes becomes <file>.1 (replacing the older one) and a new file
// starts, so the log of a long-lived install stays bounded.
void SetFile(const std::filesystem::path& file);
inline constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// Tests capture lines through a sink; while one is set, nothing goes to stderr.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

// The folder for the player's files: $XDG_DATA_HOME/frontline44, else ~/.local/share/frontline44.
std::filesystem::path UserDataFolder();

template <typename... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::kInfo, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::kWarning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::kError, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace fl::log
