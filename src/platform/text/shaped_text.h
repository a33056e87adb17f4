#pragma once
// What shaping a label gives a renderer: glyphs placed in pixels, with their atlas pictures.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/font_id.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/language.h"

namespace fl {

enum class TextAlign { kAlignLeft, kAlignCentre, kAlignRight };

struct TextRequest {
  std::string_view text;  // UTF-8; '\n' starts a new line
  Language language = Language::kEnglish;
  int pixel_size = 32;  // em size in pixels
  float max_width = 0;  // wrap lines longer than this many pixels; 0 = no wrapping
  TextAlign align = TextAlign::kAlignLeft;
  bool bold = false;
};

// Positions are pixels from the top-left of the text box, y down. With wrapping the box is
// max_width wide, else as wide as the widest line; alignment places each line in that box.
struct PositionedGlyph {
  std::uint32_t glyph = 0;    // id in its font; 0 = no font had the character
  std::uint32_t cluster = 0;  // index of the first code point of the text it draws
  FontId font;
  int line = 0;
  float pen_x = 0;  // the glyph's origin on the baseline
  float pen_y = 0;
  float quad_x = 0;  // where the atlas picture goes, top-left and size
  float quad_y = 0;
  float quad_width = 0;
  float quad_height = 0;
  AtlasRect atlas;  // empty for glyphs that draw nothing
};

struct ShapedText {
  std::vector<PositionedGlyph> glyphs;  // visual order, line by line
  float width = 0;                      // of the widest line
  float height = 0;                     // line_count * line_height
  float line_height = 0;
  int line_count = 0;
  int missing_glyphs = 0;
  std::uint64_t atlas_generation = 0;  // the atlas pictures are valid in this generation only

  bool HasMissingGlyphs() const { return missing_glyphs > 0; }
};

}  // namespace fl
