#pragma once
// Escaping that keeps any bytes on one line with no tabs: backslash, tab, newline and
// carriage return get letter escapes, other control bytes \xHH. Bytes from 0x80 up pass
// through, so UTF-8 text stays readable in an editor.

#include <optional>
#include <string>
#include <string_view>

namespace fl {

std::string EscapeText(std::string_view text);

// Fails on an unknown escape, a cut-off escape or a raw control byte.
std::optional<std::string> UnescapeText(std::string_view text);

}  // namespace fl
