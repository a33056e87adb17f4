#pragma once
// The program's version, and the commit it was built from when built from a checkout.

#include <string>

namespace fl {

// "0.9.0" or "0.9.0 (commit 1a2b3c4)".
std::string VersionText();

}  // namespace fl
