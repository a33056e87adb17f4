#pragma once
// A rasterized glyph, independent of the rasterizer.

#include <cstdint>
#include <vector>

namespace fl {

// 8-bit coverage rows (top row first), and where the top-left lies from the pen (y up).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

}  // namespace fl
