/*
 * Checks the pieces that text shaping builds on, one at a time: UTF-8 decoding, bidi levels and
 * run order, line-break positions, shelf packing and the glyph atlas. The text checks compare
 * whole results with expected ones. The packer and atlas checks carry state from call to call, so
 * the order of their steps is part of what they test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/bidi.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/line_breaks.h"
#include "platform/text/shelf_packer.h"
#include "platform/text/utf8.h"

namespace fl {
namespace {

// A malformed sequence becomes one U+FFFD however many bytes it has: the four bytes F4 90 80 80
// give a single one, and the z after a lone 80 still decodes.
TEST(DecodeUtf8, ReplacesEveryMalformedSequence) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"ascii and two to four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       U"a\u00E9\u20AC\U0001F600"},
      {"lone continuation", "\x80z", U"\uFFFDz"},
      {"truncated at the end", "a\xE2\x82", U"a\uFFFD"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"invalid lead byte", "\xFF", U"\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
  }
}

// Stretches of the highest level are reversed first, then those of each lower level down to 1, so
// {0, 1, 1, 0} swaps only runs 1 and 2.
TEST(VisualRunOrder, ReversesRightToLeftStretches) {
  struct Case {
    std::vector<std::uint8_t> levels;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 1, 2}},
      {{1, 1, 1}, {2, 1, 0}},
      {{1, 2, 1}, {2, 1, 0}},        // digits inside Arabic: the number stays in one piece
      {{0, 1, 1, 0}, {0, 2, 1, 3}},  // an Arabic word inside a Latin line
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(VisualRunOrder(c.levels), c.expected);
}

TEST(BidiLevels, FollowsTheBaseDirectionAndTheCharacters) {
  EXPECT_EQ(BidiLevels(U"ab", false), (std::vector<std::uint8_t>{0, 0}));
  // The space between the letter and the number takes the base level 1, while the digits rise to 2
  // so that they read left to right.
  EXPECT_EQ(BidiLevels(U"\u0639 12", true), (std::vector<std::uint8_t>{1, 1, 2, 2}));
  EXPECT_EQ(BidiLevels(U"", true), std::vector<std::uint8_t>{});
}

TEST(BreakOpportunities, KeepsPunctuationWithItsNeighbour) {
  struct Case {
    std::u32string text;
    std::vector<bool> can_start;
  };
  const Case cases[] = {
      {U"ab cd", {false, false, false, true, false}},
      {U"ab  c", {false, false, false, false, true}},  // spaces stay at the end of a line
      {U"勝利。", {false, true, false}},               // no line starts with a full stop
      {U"a「勝", {false, true, false}},                // nor ends with an opening bracket
      {U"任務A", {false, true, true}},
      {U"지켜라 이동", {false, false, false, false, true, false}},  // Korean wraps at spaces
      {U"ㅋㅋ 가", {false, false, false, true}},                    // jamo too
  };
  for (const Case& c : cases) EXPECT_EQ(BreakOpportunities(c.text), c.can_start);
}

TEST(ShelfPacker, PacksWithoutOverlapUntilFull) {
  ShelfPacker packer(32, 32);
  std::vector<std::vector<bool>> used(32, std::vector<bool>(32, false));
  int packed = 0;
  while (auto spot = packer.Pack(10, 10)) {
    for (int y = spot->y; y < spot->y + 10; ++y) {
      for (int x = spot->x; x < spot->x + 10; ++x) {
        ASSERT_FALSE(used[y][x]) << "overlap at " << x << "," << y;
        used[y][x] = true;
      }
    }
    ++packed;
  }
  // Three squares of 10 fit along a side of 32, so three rows of three make 9 and a strip of 2 is
  // left over.
  EXPECT_EQ(packed, 9);
  EXPECT_FALSE(packer.Pack(33, 1));
  packer.Reset();
  EXPECT_TRUE(packer.Pack(32, 32));
}

TEST(GlyphAtlas, ClearingForgetsGlyphsAndMarksEverythingChanged) {
  GlyphAtlas atlas(16);
  const GlyphBitmap dot{2, 2, 0, 2, {255, 255, 255, 255}};
  ASSERT_NE(atlas.Insert({0, 7, 12}, dot), nullptr);
  EXPECT_NE(atlas.Find({0, 7, 12}), nullptr);
  EXPECT_EQ(atlas.Find({0, 7, 13}), nullptr);
  // Taking the rectangle also empties it, so the one read further down covers only what happened
  // since.
  const AtlasRect first = atlas.TakeDirtyRect();
  EXPECT_EQ(first.width, 2);
  // A 20 by 20 picture is larger than the 16 by 16 page, so it can never be placed.
  EXPECT_EQ(atlas.Insert({0, 8, 12}, GlyphBitmap{20, 20, 0, 0, std::vector<std::uint8_t>(400)}),
            nullptr);
  atlas.Clear();
  EXPECT_EQ(atlas.Generation(), 1u);
  EXPECT_EQ(atlas.Find({0, 7, 12}), nullptr);
  const AtlasRect all = atlas.TakeDirtyRect();
  EXPECT_EQ(all.width, 16);
  EXPECT_EQ(all.height, 16);
  EXPECT_EQ(atlas.Pixels()[0], 0);
}

}  // namespace
}  // namespace fl
