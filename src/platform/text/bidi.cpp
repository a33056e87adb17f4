/*
 * Turns a paragraph into embedding levels with FriBiDi, then orders the runs of a line for display
 * from levels like those. The two functions share no state.
 */
#include "platform/text/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace fl {

std::vector<std::uint8_t> BidiLevels(std::u32string_view paragraph, bool right_to_left) {
  const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  // The base direction's own level, 1 or 0, is filled in first, so the failure path below can
  // return this vector as it is.
  std::vector<std::uint8_t> levels(paragraph.size(), right_to_left ? 1 : 0);
  if (length == 0) return levels;
  const auto* chars = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> resolved(paragraph.size());
  fribidi_get_bidi_types(chars, length, types.data());
  fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
  FriBidiParType base = right_to_left ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // Zero means FriBiDi failed (out of memory): keep the base direction for every character.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                          resolved.data()) == 0) {
    return levels;
  }
  std::transform(resolved.begin(), resolved.end(), levels.begin(),
                 [](FriBidiLevel level) { return static_cast<std::uint8_t>(level); });
  return levels;
}

std::vector<int> VisualRunOrder(const std::vector<std::uint8_t>& run_levels) {
  std::vector<int> order(run_levels.size());
  std::iota(order.begin(), order.end(), 0);
  if (run_levels.empty()) return order;
  const std::uint8_t highest = *std::max_element(run_levels.begin(), run_levels.end());
  // Stays 255 when no run is odd, so the loop below never starts and left-to-right text keeps its
  // logical order.
  std::uint8_t lowest_odd = 255;
  for (std::uint8_t level : run_levels) {
    if (level % 2 == 1) lowest_odd = std::min(lowest_odd, level);
  }
  // From the highest level down to the lowest odd one, reverse every stretch at or above it.
  for (int level = highest; level >= lowest_odd && level > 0; --level) {
    size_t i = 0;
    while (i < order.size()) {
      if (run_levels[order[i]] < level) {
        ++i;
        continue;
      }
      // Levels {0, 1, 2, 2} show the nesting: level 2 gives 0, 1, 3, 2, then level 1 reverses the
      // last three into 0, 2, 3, 1, so the level 2 runs read forwards again.
      size_t end = i;
      while (end < order.size() && run_levels[order[end]] >= level) ++end;
      std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(end));
      i = end;
    }
  }
  return order;
}

}  // namespace fl
