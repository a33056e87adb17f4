#pragma once
// Opens a web address in the desktop's browser. Only plain https addresses are accepted, and
// the address reaches the opener as one argument with no shell in between, so no address can
// change what is run. Runs without a desktop only log the address.

#include <functional>
#include <string>
#include <string_view>

namespace fl {

enum class UrlOpened {
  kRefused,   // not a plain https address; logged
  kLogged,    // no desktop: the address was written to the log
  kLaunched,  // the desktop's opener was started
  kFailed,    // the opener could not be started; logged
};

// https://host[:port][/path][?query][#fragment] with a host of letters, digits, dots and
// hyphens, printable ASCII only (no spaces, control characters or quotes), at most 2,000
// characters.
bool IsPlainHttpsAddress(std::string_view address);

class UrlOpener {
 public:
  // The runner says whether a desktop is there to open addresses on.
  static void SetDesktop(bool desktop) { desktop_ = desktop; }
  static bool desktop() { return desktop_; }
  // Starts a program with argv {program, address}; tests replace it. Returns false when the
  // program could not be started.
  using Launcher = std::function<bool(const std::string& program, const std::string& address)>;
  static void SetLauncher(Launcher launcher);

 private:
  friend UrlOpened OpenUrl(std::string_view address);
  static inline bool desktop_ = false;
};

UrlOpened OpenUrl(std::string_view address);

}  // namespace fl
