/*
 * Makes text safe to place in a tab-separated line, and reverses that. Backslashes and control
 * bytes become backslash sequences; other bytes, including those of UTF-8 letters, pass unchanged.
 * The reverse gives nothing for malformed input instead of guessing.
 */
#include "platform/prefs/text_escape.h"

namespace fl {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

std::optional<int> HexDigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return std::nullopt;
}

}  // namespace

std::string EscapeText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    // Plain char may be negative, which would pass the `< 0x20` test and spoil the digit lookup.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        if (IsControl(byte)) {
          escaped += "\\x";
          // Byte 0x1B splits into 1 and 11, giving \x1B.
          escaped += kHexDigits[byte >> 4];
          escaped += kHexDigits[byte & 0xf];
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

std::optional<std::string> UnescapeText(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // EscapeText leaves no raw control bytes, so one here means damaged text.
    if (IsControl(static_cast<unsigned char>(c))) return std::nullopt;
    if (c != '\\') {
      plain += c;
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        plain += '\\';
        break;
      case 't':
        plain += '\t';
        break;
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      case 'x': {
        // `i` is at the x. In \x1B it is 1 of 4 characters, and 3 is a valid index; \x1 has only
        // 3, so it fails.
        if (i + 2 >= text.size()) return std::nullopt;
        auto high = HexDigitValue(text[i + 1]);
        auto low = HexDigitValue(text[i + 2]);
        if (!high || !low) return std::nullopt;
        plain += static_cast<char>(*high * 16 + *low);
        // Skips the first digit and lands on the second; the loop's own step moves past it.
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return plain;
}

}  // namespace fl
