#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/label_shaper.h"

namespace fl {
namespace {

// Right edge of the glyphs on the last line (the one lowest on screen).
float LastLineRightEdge(const LabelLayout& layout) {
  float lowest = 0.0f;
  for (const auto& g : layout.glyphs) lowest = std::max(lowest, g.offset.y);
  float right = 0.0f;
  for (const auto& g : layout.glyphs) {
    if (g.offset.y > lowest - 20.0f) right = std::max(right, g.offset.x + g.size.x);
  }
  return right;
}

TEST(LabelShaper, ParagraphsStartAtTheirScriptsEdge) {
  LabelShaper shaper;
  LabelRequest request;
  request.pixel_size = 24;
  request.max_width = 300.0f;
  request.text = "اسمعوا جيداً يا رجال. الألمان يسيطرون على الحقول أمامنا. بالتوفيق.";
  request.language = 11;  // Arabic
  const LabelLayout arabic = shaper.Shape(request);
  EXPECT_GT(LastLineRightEdge(arabic), 300.0f - 30.0f);  // short last line still at the right

  request.text = "Listen up, men. The enemy holds the fields ahead of us. Good luck.";
  request.language = 0;
  const LabelLayout english = shaper.Shape(request);
  EXPECT_LT(LastLineRightEdge(english), 300.0f - 30.0f);  // left-to-right stays at the left
}

}  // namespace
}  // namespace fl
