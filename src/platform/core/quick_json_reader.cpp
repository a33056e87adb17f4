/*
 * Parses JSON by recursive descent in one forward pass over the text. Each step either reads its
 * piece and moves the position on, or returns false, which travels up through the callers until
 * ReadJsonQuickly turns it into a null result. Reader builds the document value by value on top of
 * JsonCursor, which holds the position and does the string work for both Reader and callers with a
 * known shape. After a failed value or string the position and the output may be left half-way.
 */
#include "platform/core/quick_json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/json_file.h"

namespace fl {
namespace {

using Json = nlohmann::json;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which UnicodeEscape ensures. Each byte
// after the first carries six bits: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Compares as unsigned, since plain char may be signed and bytes from 0x80 up would then count as
// negative. Reads *p unchecked, so the caller makes sure it lies before the end.
bool InRange(const char* p, unsigned char low, unsigned char high) {
  const auto c = static_cast<unsigned char>(*p);
  return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at p (Unicode's table of them: no overlong
// forms, no surrogates, nothing past U+10FFFF), or 0.
int Utf8SequenceLength(const char* p, const char* end) {
  const auto lead = static_cast<unsigned char>(*p);
  const auto left = end - p;
  // Reads without a bounds check, so each use below comes after a test of how many bytes are left.
  auto tails = [&](int from, int count) {
    for (int i = from; i < count; ++i) {
      if (!InRange(p + i, 0x80, 0xBF)) return false;
    }
    return true;
  };
  // Leads C0 and C1 could hold just values below 0x80, which have a one-byte form, so the range
  // starts at C2.
  if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && tails(1, 2) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3) return 0;
    // The second byte is where bad three-byte forms show: after E0 a value below A0 would be
    // overlong, and after ED one above 9F a surrogate. ED A0 80 would spell U+D800 and is refused
    // here.
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return InRange(p + 1, low, high) && tails(2, 3) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4) return 0;
    // Likewise, after F0 a second byte below 90 would be overlong, and after F4 one above 8F would
    // pass U+10FFFF.
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return InRange(p + 1, low, high) && tails(2, 4) ? 4 : 0;
  }
  return 0;
}

class Reader : public JsonCursor {
 public:
  explicit Reader(std::string_view text) : JsonCursor(text) {}

  bool Document(Json& out) {
    SkipSpace();
    // The outermost value has depth 1, and each object or array passes depth + 1 to what it holds.
    if (!Value(out, 1)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  bool Value(Json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        // The depth is tested before the call, which bounds the recursion and so the stack.
        // Scalars skip the test, so they may sit one level below the deepest container.
        return depth <= kMaxJsonDepth && Object(out, depth);
      case '[':
        return depth <= kMaxJsonDepth && Array(out, depth);
      case '"':
        // The string is made first and then filled in place, which saves a copy.
        out = Json::string_t();
        return String(out.get_ref<Json::string_t&>());
      case 't':
        out = true;
        return Word("true");
      case 'f':
        out = false;
        return Word("false");
      case 'n':
        out = nullptr;
        return Word("null");
      default:
        return Number(out);
    }
  }

  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size()) return false;
    if (std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool Object(Json& out, int depth) {
    ++p_;
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    SkipSpace();
    if (Take('}')) return true;
    std::string key;
    while (true) {
      // After a comma the loop comes back here and demands a quote, so {"a":1,} fails.
      if (p_ == end_ || *p_ != '"' || !String(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      // A repeated key keeps its last value, as nlohmann's reader does.
      if (!Value(members[key], depth + 1)) return false;
      SkipSpace();
      if (Take('}')) return true;
      if (!Take(',')) return false;
      SkipSpace();
    }
  }

  bool Array(Json& out, int depth) {
    ++p_;
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (Take(']')) return true;
    while (true) {
      // The element is filled in place. Recursion grows containers inside it and not this array,
      // so the reference holds until the next emplace_back. A trailing comma fails, as ']' then
      // reaches Number, which finds no digit.
      if (!Value(items.emplace_back(), depth + 1)) return false;
      SkipSpace();
      if (Take(']')) return true;
      if (!Take(',')) return false;
      SkipSpace();
    }
  }

  bool Digits() {
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ != end_ && IsDigit(*p_)) ++p_;
    return true;
  }

  bool Number(Json& out) {
    const char* start = p_;
    const bool negative = Take('-');
    // Digits after a leading zero are left unread: "01" gives 0 here, and the caller then fails on
    // the 1 because it expects a separator, a closing bracket or the end.
    if (Take('0')) {
      // a leading zero stands alone
    } else if (!Digits()) {
      return false;
    }
    bool fraction_or_exponent = false;
    if (Take('.')) {
      fraction_or_exponent = true;
      if (!Digits()) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      fraction_or_exponent = true;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!Digits()) return false;
    }
    if (fraction_or_exponent) {
      double value = 0.0;
      // The grammar was checked above, so this is about the value: 1e999 is out of range for a
      // double and is refused.
      const auto [end, ec] = std::from_chars(start, p_, value);
      if (ec != std::errc() || end != p_ || !std::isfinite(value)) return false;
      out = value;
    } else if (negative) {
      std::int64_t value = 0;
      const auto [end, ec] = std::from_chars(start, p_, value);
      if (ec != std::errc() || end != p_) return false;
      out = value;
    } else {
      // 18446744073709551615 is the largest value that fits; one more makes from_chars report an
      // error and the whole read fails, rather than rounding to a double.
      std::uint64_t value = 0;
      const auto [end, ec] = std::from_chars(start, p_, value);
      if (ec != std::errc() || end != p_) return false;
      out = value;
    }
    return true;
  }
};

}  // namespace

void JsonCursor::SkipSpace() {
  while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

// A mismatch leaves the position alone, so callers can try one character after another.
bool JsonCursor::Take(char c) {
  if (p_ == end_ || *p_ != c) return false;
  ++p_;
  return true;
}

bool JsonCursor::Next(char c) {
  SkipSpace();
  return Take(c);
}

bool JsonCursor::NextString(std::string& out) {
  SkipSpace();
  return p_ != end_ && *p_ == '"' && String(out);
}

bool JsonCursor::AtEnd() {
  SkipSpace();
  return p_ == end_;
}

// Copies plain stretches in one go: run marks where the uncopied stretch begins. For ab\ncd it
// appends "ab", lets Escape add the newline, restarts run at c and appends "cd" at the closing
// quote. Clearing first lets Object reuse one key string.
bool JsonCursor::String(std::string& out) {
  out.clear();
  const char* run = ++p_;
  while (p_ != end_) {
    const auto c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      out.append(run, p_);
      ++p_;
      return true;
    }
    if (c == '\\') {
      out.append(run, p_);
      if (!Escape(out)) return false;
      run = p_;
    } else if (c < 0x20) {
      // JSON wants control characters escaped, so a raw newline or tab inside a string fails.
      return false;
    } else if (c < 0x80) {
      ++p_;
    } else {
      const int length = Utf8SequenceLength(p_, end_);
      if (length == 0) return false;
      p_ += length;
    }
  }
  return false;
}

// At the backslash.
bool JsonCursor::Escape(std::string& out) {
  if (end_ - p_ < 2) return false;
  const char kind = p_[1];
  p_ += 2;
  switch (kind) {
    case '"':
    case '\\':
    case '/':
      out += kind;
      return true;
    case 'b':
      out += '\b';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 't':
      out += '\t';
      return true;
    case 'u':
      return UnicodeEscape(out);
    default:
      return false;
  }
}

bool JsonCursor::Hex4(std::uint32_t& code) {
  // Checks for all four digits before reading any; the position moves on once all of them have
  // proved valid.
  if (end_ - p_ < 4) return false;
  code = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexValue(p_[i]);
    if (digit < 0) return false;
    code = code * 16 + static_cast<std::uint32_t>(digit);
  }
  p_ += 4;
  return true;
}

// After "\u": a code point, or a high surrogate followed by "\u" and a low one.
bool JsonCursor::UnicodeEscape(std::string& out) {
  std::uint32_t code = 0;
  if (!Hex4(code)) return false;
  // A low surrogate that comes first has no partner and stands for no character.
  if (code >= 0xDC00 && code <= 0xDFFF) return false;
  if (code >= 0xD800 && code <= 0xDBFF) {
    std::uint32_t low = 0;
    if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
    // Each half gives ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  AppendUtf8(out, code);
  return true;
}

std::optional<nlohmann::json> ReadJsonQuickly(std::string_view text) {
  Json root;
  if (!Reader(text).Document(root)) return std::nullopt;
  return root;
}

}  // namespace fl
