#pragma once
// UTF-8 to code points. Label text comes from data files, so malformed input must stay harmless.

#include <string>
#include <string_view>

namespace fl {

// Decodes UTF-8; every malformed, overlong or surrogate sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace fl
