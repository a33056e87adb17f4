#pragma once
// Where a line may end: after spaces, and between characters of the scripts written without
// spaces (Chinese, Japanese), though not before closing or after opening punctuation. Korean
// wraps at its spaces like the alphabetic scripts.

#include <string_view>
#include <vector>

namespace fl {

// Entry i tells whether a line may start at code point i (entry 0 is false).
std::vector<bool> BreakOpportunities(std::u32string_view paragraph);

// Spaces that vanish at the end of a wrapped line.
bool IsBreakingSpace(char32_t code_point);

}  // namespace fl
