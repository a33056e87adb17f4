#pragma once
// Shapes runs of a paragraph with HarfBuzz, keeping the paragraph around each run as context
// so joining (Arabic) and clusters (Devanagari) see their neighbours.

#include <hb.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/language.h"
#include "platform/text/text_runs.h"

namespace fl {

// Glyph in visual order with advances and offsets in pixels (offsets y up).
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // code point index in the paragraph
  float advance = 0;
  float offset_x = 0;
  float offset_y = 0;
};

class RunShaper {
 public:
  RunShaper();
  ~RunShaper();
  RunShaper(const RunShaper&) = delete;
  RunShaper& operator=(const RunShaper&) = delete;

  // Shapes code points [start, start + length) of the run's paragraph with its font, or as
  // missing glyphs when the font is absent.
  std::vector<ShapedGlyph> Shape(std::u32string_view paragraph, const TextRun& run, int start,
                                 int length, Font* font, Language language, float pixel_size);

 private:
  hb_buffer_t* buffer_;
};

}  // namespace fl
