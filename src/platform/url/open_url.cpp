#include "platform/url/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"

extern char** environ;

namespace fl {
namespace {

constexpr std::string_view kScheme = "https://";
constexpr std::size_t kLongestAddress = 2000;

bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

// Printable ASCII that may stand in an address as it is; quotes, angle brackets, backslash,
// braces, caret, backtick and the bar need percent-encoding, so they mark a doctored address.
bool IsAddressChar(char c) {
  if (c <= ' ' || c > '~') return false;
  constexpr std::string_view kNeverBare = "\"<>\\^`{|}";
  return kNeverBare.find(c) == std::string_view::npos;
}

// Starts the opener and reaps it in the background, so no zombie is left behind.
bool SpawnDetached(const std::string& program, const std::string& address) {
  std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()),
                          nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return false;
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

// A refused address is outside input: control characters are escaped so that it cannot forge
// log lines, and a long one is cut.
std::string ForLog(std::string_view address) {
  constexpr std::size_t kShown = 200;
  std::string out;
  for (char c : address.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += c;
    }
  }
  if (address.size() > kShown) out += "...";
  return out;
}

UrlOpener::Launcher& CurrentLauncher() {
  static UrlOpener::Launcher launcher = SpawnDetached;
  return launcher;
}

}  // namespace

bool IsPlainHttpsAddress(std::string_view address) {
  if (address.size() > kLongestAddress || !address.starts_with(kScheme)) return false;
  for (char c : address) {
    if (!IsAddressChar(c)) return false;
  }
  const std::string_view rest = address.substr(kScheme.size());
  const std::size_t authority_end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authority_end);
  if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos ||
        std::stoi(std::string(port)) > 65535) {
      return false;
    }
    authority = authority.substr(0, colon);
  }
  if (authority.empty() || authority.front() == '.' || authority.front() == '-') return false;
  for (char c : authority) {
    if (!IsHostChar(c)) return false;
  }
  return true;
}

void UrlOpener::SetLauncher(Launcher launcher) {
  CurrentLauncher() = launcher ? std::move(launcher) : Launcher(SpawnDetached);
}

UrlOpened OpenUrl(std::string_view address) {
  if (!IsPlainHttpsAddress(address)) {
    log::Warning("refused to open a web address that is not a plain https address: \"{}\"",
                 ForLog(address));
    return UrlOpened::kRefused;
  }
  const std::string text(address);
  if (!UrlOpener::desktop_) {
    log::Info("open web address: {}", text);
    return UrlOpened::kLogged;
  }
  if (!CurrentLauncher()("xdg-open", text)) {
    log::Error("could not start xdg-open for {}", text);
    return UrlOpened::kFailed;
  }
  log::Info("opened web address: {}", text);
  return UrlOpened::kLaunched;
}

}  // namespace fl
