#pragma once
// Splits a paragraph into runs that shape as one piece: same direction level, script and font.

#include <hb.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/font_collection.h"
#include "platform/text/language.h"

namespace fl {

struct TextRun {
  int start = 0;  // code point index in the paragraph
  int length = 0;
  std::uint8_t level = 0;
  hb_script_t script = HB_SCRIPT_COMMON;
  FontId font;
};

// Characters of no script of their own (digits, spaces, marks) join their neighbours' script.
std::vector<TextRun> SplitIntoRuns(std::u32string_view paragraph,
                                   const std::vector<std::uint8_t>& levels, Language language,
                                   bool bold, FontCollection& fonts);

}  // namespace fl
