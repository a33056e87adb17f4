#pragma once
// A JSON reader several times faster than nlohmann's own for the text our data files hold.
// It builds the very same document (same value types: a plain integer is unsigned, a negative
// one signed, anything with a fraction or exponent a double; a repeated key keeps its last
// value), and gives up on whatever it is not sure of — any syntax error, a number that would not
// fit, nesting deeper than kMaxJsonDepth, a byte-order mark — so the caller falls back to
// nlohmann, which then reads it or says where it broke.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Null when the text is not JSON this reader is sure of.
std::optional<nlohmann::json> ReadJsonQuickly(std::string_view text);

// The quick reader's way through a JSON text, for a reader that knows the shape it expects and
// builds its own values without a document. Each step skips white space first and says false
// on anything but what it asks for; strings are unescaped and checked as ReadJsonQuickly checks
// them.
class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Next(char c);                  // the next character is c, and is read
  bool NextString(std::string& out);  // the next value is a string, and is read
  bool AtEnd();                       // nothing but white space is left

 protected:
  void SkipSpace();
  bool Take(char c);              // at the next byte, white space or not
  bool String(std::string& out);  // at the opening quote

  const char* p_;
  const char* end_;

 private:
  bool Escape(std::string& out);
  bool Hex4(std::uint32_t& code);
  bool UnicodeEscape(std::string& out);
};

}  // namespace fl
