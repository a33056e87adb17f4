#pragma once
// Whether shaped text fits the box it is drawn in: every glyph found, and the ink no wider or
// taller than the box but for an antialiased edge.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/label_shaper.h"

namespace fl::ui_testing {

// The size of what the glyphs cover, from the topmost ink to the lowest.
inline Vec2 InkSize(const LabelLayout& text) {
  if (text.glyphs.empty()) return Vec2(0.0f);
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const LabelGlyph& g : text.glyphs) {
    low = glm::min(low, g.offset);
    high = glm::max(high, g.offset + g.size);
  }
  return high - low;
}

// `where` names the label in a failure: its path or phrase, and its text.
inline void ExpectTextFits(const LabelLayout& text, Vec2 box, float edge,
                           const std::string& where) {
  const Vec2 ink = InkSize(text);
  EXPECT_EQ(text.missing_glyphs, 0) << where;
  EXPECT_LE(ink.x, box.x + edge) << where;
  EXPECT_LE(ink.y, box.y + edge) << where;
}

}  // namespace fl::ui_testing
