#pragma once
// A JSON reader several times faster than nlohmann's own for the text our data files hold.
// It builds the very same document (same value types: a plain integer is unsigned, a negative
// one signed, anything with a fraction or exponent a double; a repeated key keeps its last
// value), and gives up on whatever it is not sure of — any syntax error, a number that would not
// fit, nesting deeper than kMaxJsonDepth, a byte-order mark — so the caller falls back to
// nlohmann, which then reads it or says where it broke.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace fl {

// Null when the text is not JSON this reader is sure of.
std::optional<nlohmann::json> ReadJsonQuickly(std::string_view text);

}  // namespace fl
