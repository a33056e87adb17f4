#pragma once
// Direction of text by the Unicode bidirectional algorithm (FriBiDi).

#include <cstdint>
#include <string_view>
#include <vector>

namespace fl {

// Embedding level per code point of one paragraph: even = left to right, odd = right to left.
std::vector<std::uint8_t> BidiLevels(std::u32string_view paragraph, bool right_to_left);

// Visual order, left to right, of the runs of one line given in logical order with these levels.
std::vector<int> VisualRunOrder(const std::vector<std::uint8_t>& run_levels);

}  // namespace fl
