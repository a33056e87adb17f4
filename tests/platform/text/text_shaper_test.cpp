/*
 * Runs TextShaper from a request to positioned glyphs and checks font choice, reading order,
 * wrapping, alignment, caching and the atlas of glyph pictures. Many checks go through Shape,
 * which uses one shaper for the whole run, so its cache and atlas carry over between tests. Checks
 * that depend on a fresh atlas or on other font folders build a shaper of their own. A glyph is
 * traced back to the text by its cluster, which is an index into the decoded code points and not a
 * byte offset.
 */
#include "platform/text/text_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/text/utf8.h"

namespace fl {
namespace {

// One shaper for the suite: opening the CJK collection is the slow part.
TextShaper& Shaper() {
  static TextShaper shaper;
  return shaper;
}

// With max_width left at 0 the text is not wrapped, so only a newline starts a new line.
std::shared_ptr<const ShapedText> Shape(std::string_view text, Language language,
                                        float max_width = 0,
                                        TextAlign align = TextAlign::kAlignLeft) {
  TextRequest request;
  request.text = text;
  request.language = language;
  request.pixel_size = 32;
  request.max_width = max_width;
  request.align = align;
  return Shaper().Shape(request);
}

const PositionedGlyph& GlyphOfCluster(const ShapedText& text, std::uint32_t cluster) {
  const auto found = std::find_if(text.glyphs.begin(), text.glyphs.end(),
                                  [&](const PositionedGlyph& g) { return g.cluster == cluster; });
  EXPECT_NE(found, text.glyphs.end()) << "no glyph for cluster " << cluster;
  return *found;
}

// Depends on glyphs being stored line by line: a change of line number marks a start. An empty
// line has no glyph and so adds no entry.
std::vector<std::uint32_t> LineStartClusters(const ShapedText& text) {
  std::vector<std::uint32_t> starts;
  for (size_t i = 0; i < text.glyphs.size(); ++i) {
    if (i == 0 || text.glyphs[i].line != text.glyphs[i - 1].line) {
      starts.push_back(text.glyphs[i].cluster);
    }
  }
  return starts;
}

struct Phrase {
  Language language;
  const char* text;
  FontFamily family;  // the font its letters come from
};

TEST(TextShaper, EveryLanguageShapesInItsOwnScriptWithNoMissingGlyph) {
  const Phrase phrases[] = {
      {Language::kEnglish, "Victory", FontFamily::kLatin},
      {Language::kFrench, "Mission réussie", FontFamily::kLatin},
      {Language::kGerman, "Sieg! Größe", FontFamily::kLatin},
      {Language::kPolish, "Zażółć gęślą jaźń", FontFamily::kLatin},
      {Language::kSpanish, "¡Victoria! Misión", FontFamily::kLatin},
      {Language::kItalian, "Vittoria", FontFamily::kLatin},
      {Language::kJapanese, "ミッション勝利", FontFamily::kCjkJapanese},
      {Language::kCzech, "Příliš žluťoučký kůň", FontFamily::kLatin},
      {Language::kKorean, "승리 임무", FontFamily::kCjkKorean},
      {Language::kChinese, "胜利任务", FontFamily::kCjkSimplified},
      {Language::kHindi, "विजय मिशन", FontFamily::kDevanagari},
      {Language::kArabic, "النصر", FontFamily::kArabic},
      {Language::kTurkish, "Zafer! Düşman ılık şğ", FontFamily::kLatin},
      {Language::kRussian, "Победа", FontFamily::kLatin},
  };
  for (const Phrase& phrase : phrases) {
    SCOPED_TRACE(phrase.text);
    const auto shaped = Shape(phrase.text, phrase.language);
    EXPECT_FALSE(shaped->HasMissingGlyphs());
    EXPECT_EQ(shaped->line_count, 1);
    EXPECT_GT(shaped->width, 0);
    EXPECT_GT(shaped->line_height, 0);
    EXPECT_EQ(shaped->glyphs.front().font.family, phrase.family);
    // Letters were rasterized into the atlas.
    const PositionedGlyph& first = shaped->glyphs.front();
    EXPECT_FALSE(first.atlas.Empty());
    EXPECT_GT(first.quad_width, 0);
  }
}

TEST(TextShaper, ArabicRunsRightToLeftInJoinedForms) {
  // ا ل ن ص ر: the noon sits between two joining letters.
  const auto word = Shape("النصر", Language::kArabic);
  const auto alone = Shape("ن", Language::kArabic);
  EXPECT_NE(GlyphOfCluster(*word, 2).glyph, alone->glyphs.front().glyph);
  for (std::uint32_t cluster = 1; cluster < 5; ++cluster) {
    // Clusters follow reading order, so in a right-to-left word a later one must have a smaller x.
    EXPECT_LT(GlyphOfCluster(*word, cluster).pen_x, GlyphOfCluster(*word, cluster - 1).pen_x);
  }
}

TEST(TextShaper, DigitsInArabicStayLeftToRight) {
  // "عام 1944": the year reads left to right and, in a right-to-left line, left of the word.
  const auto shaped = Shape("عام 1944", Language::kArabic);
  ASSERT_FALSE(shaped->HasMissingGlyphs());
  // The word takes clusters 0 to 2, the space 3 and the year 4 to 7. Each digit from 5 on is
  // compared with the one before it.
  for (std::uint32_t cluster = 5; cluster < 8; ++cluster) {
    EXPECT_GT(GlyphOfCluster(*shaped, cluster).pen_x, GlyphOfCluster(*shaped, cluster - 1).pen_x);
  }
  EXPECT_LT(GlyphOfCluster(*shaped, 7).pen_x, GlyphOfCluster(*shaped, 0).pen_x);
}

TEST(TextShaper, DevanagariFormsClusters) {
  // न म स ् त े: the conjunct and the vowel sign merge code points into clusters.
  const auto shaped = Shape("नमस्ते", Language::kHindi);
  ASSERT_FALSE(shaped->HasMissingGlyphs());
  EXPECT_LT(shaped->glyphs.size(), 6u);
  std::vector<std::uint32_t> clusters;
  for (const PositionedGlyph& glyph : shaped->glyphs) clusters.push_back(glyph.cluster);
  // The virama is code point 3. It is merged into the cluster of a neighbour, so 3 must not appear
  // here.
  EXPECT_EQ(std::count(clusters.begin(), clusters.end(), 3u), 0) << "virama has no cluster";
}

TEST(TextShaper, FallsBackByScriptWithinOneLabel) {
  const auto shaped = Shape("任務 Mission", Language::kJapanese);
  ASSERT_FALSE(shaped->HasMissingGlyphs());
  EXPECT_EQ(GlyphOfCluster(*shaped, 0).font.family, FontFamily::kCjkJapanese);
  EXPECT_EQ(GlyphOfCluster(*shaped, 3).font.family, FontFamily::kLatin);
  // The same Han characters take the Chinese face in a Chinese label.
  EXPECT_EQ(Shape("任務", Language::kChinese)->glyphs.front().font.family,
            FontFamily::kCjkSimplified);
}

TEST(TextShaper, BoldLabelsUseTheBoldFonts) {
  for (Language language : {Language::kEnglish, Language::kArabic, Language::kKorean}) {
    const auto regular = Shaper().Shape({"Mission 44", language, 32});
    const auto bold = Shaper().Shape({"Mission 44", language, 32, 0, TextAlign::kAlignLeft, true});
    EXPECT_TRUE(bold->glyphs.front().font.bold);
    EXPECT_FALSE(bold->HasMissingGlyphs());
    EXPECT_NE(bold->width, regular->width);
  }
}

TEST(TextShaper, WrapsLatinAtSpacesOnly) {
  const auto shaped = Shape("Victory is ours today", Language::kEnglish, 120);
  EXPECT_GT(shaped->line_count, 1);
  for (std::uint32_t start : LineStartClusters(*shaped)) {
    // The words start at code points 0, 8, 11 and 16. A start at 7, 10 or 15 would mean that a
    // space was carried over to the next line.
    EXPECT_TRUE(start == 0 || start == 8 || start == 11 || start == 16) << start;
  }
  EXPECT_LE(shaped->width, 120);
  EXPECT_FLOAT_EQ(shaped->height, shaped->line_height * static_cast<float>(shaped->line_count));
}

TEST(TextShaper, WrapsKoreanAtSpacesOnly) {
  const char* text = "깃발을 점령하고 지켜라. 적을 한 명도 들여보내지 마라.";
  const std::u32string letters = DecodeUtf8(text);
  const auto shaped = Shape(text, Language::kKorean, 260);
  EXPECT_GT(shaped->line_count, 2);
  for (std::uint32_t start : LineStartClusters(*shaped)) {
    // The test for 0 comes first because start - 1 would wrap around in an unsigned index.
    EXPECT_TRUE(start == 0 || letters[start - 1] == U' ') << "a line starts at " << start;
  }
  EXPECT_LE(shaped->width, 260);
}

TEST(TextShaper, WrapsCjkBetweenAnyCharacters) {
  const auto shaped = Shape("勝利です勝利です", Language::kJapanese, 70);
  // Full-width characters at size 32 take about 32 pixels each, so two fit in 70 and the eight
  // need about four lines. The bound of three leaves some slack.
  EXPECT_GE(shaped->line_count, 3);
  EXPECT_EQ(shaped->glyphs.size(), 8u);
  EXPECT_LE(shaped->width, 70);
}

TEST(TextShaper, BreaksAWordWiderThanTheBoxBetweenGraphemes) {
  const auto shaped = Shape("Zwycięstwo", Language::kPolish, 60);
  EXPECT_GT(shaped->line_count, 1);
  // With no space to break at, the word itself is split, and its ten letters must still give ten
  // glyphs.
  EXPECT_EQ(shaped->glyphs.size(), 10u);
  EXPECT_LE(shaped->width, 60);
}

TEST(TextShaper, HonoursNewlinesAndEmptyLines) {
  const auto shaped = Shape("Sieg\n\nNiederlage", Language::kGerman);
  EXPECT_EQ(shaped->line_count, 3);
  // The newlines are code points 4 and 5, so the third line starts at 6. The empty line between
  // them is counted in line_count but has no start here.
  EXPECT_EQ(LineStartClusters(*shaped), (std::vector<std::uint32_t>{0, 6}));
  EXPECT_EQ(shaped->glyphs.back().line, 2);
}

TEST(TextShaper, AlignsEachLineInTheBox) {
  struct Case {
    TextAlign align;
    float expected_start;  // as a fraction of the space left on the line
  };
  const Case cases[] = {
      {TextAlign::kAlignLeft, 0}, {TextAlign::kAlignCentre, 0.5f}, {TextAlign::kAlignRight, 1}};
  const float box = 400;
  for (const Case& c : cases) {
    const auto shaped = Shape("Mission", Language::kEnglish, box, c.align);
    const float line_start = shaped->glyphs.front().pen_x;
    // width measures the text and not the box, so box - width is the space left over: none of it
    // goes before a left-aligned line, half before a centred one and all before a right-aligned
    // one.
    EXPECT_NEAR(line_start, (box - shaped->width) * c.expected_start, 0.01f);
  }
}

TEST(TextShaper, ReturnsTheCachedResultForTheSameRequest) {
  const auto first = Shape("Mise splněna", Language::kCzech);
  // Pointers are compared, not contents: an equal request must hand back the same object, while
  // another width or language must get its own, even where the glyphs would look alike.
  EXPECT_EQ(Shape("Mise splněna", Language::kCzech), first);
  EXPECT_NE(Shape("Mise splněna", Language::kCzech, 100), first);
  EXPECT_NE(Shape("Mise splněna", Language::kSpanish), first);
}

TEST(TextShaper, ReportsNewPicturesThroughTheDirtyRectangle) {
  // The shared shaper may already hold these letters, in which case nothing would be reported as
  // new.
  TextShaper shaper;
  EXPECT_TRUE(shaper.Atlas().TakeDirtyRect().Empty());
  const auto shaped = shaper.Shape({"Wave 12", Language::kEnglish, 24});
  const AtlasRect dirty = shaper.Atlas().TakeDirtyRect();
  EXPECT_FALSE(dirty.Empty());
  const AtlasRect letter = shaped->glyphs.front().atlas;
  EXPECT_GE(letter.x, dirty.x);
  EXPECT_LE(letter.x + letter.width, dirty.x + dirty.width);
  int coverage = 0;
  for (int y = letter.y; y < letter.y + letter.height; ++y) {
    for (int x = letter.x; x < letter.x + letter.width; ++x) {
      // Pixels are stored row by row, one byte each, so a pixel is at y * Size() + x. A sum above
      // zero shows that the letter was really drawn into its rectangle.
      coverage += shaper.Atlas().Pixels()[static_cast<size_t>(y) * shaper.Atlas().Size() + x];
    }
  }
  EXPECT_GT(coverage, 0);
  shaper.Shape({"Wave 12", Language::kEnglish, 24});
  EXPECT_TRUE(shaper.Atlas().TakeDirtyRect().Empty());
}

TEST(TextShaper, AFullAtlasStartsOverAndCachedLabelsAreShapedAgain) {
  // A page 64 pixels on a side is too small for the 38 different letters used here at size 20, so
  // it has to be cleared along the way.
  TextShaper shaper(FontFolders{}, 64);
  const TextRequest first{"ABC", Language::kEnglish, 20};
  const auto before = shaper.Shape(first);
  const std::string labels[] = {"DEFGHIJ", "KLMNOPQ", "RSTUVWX", "YZabcde", "fghijkl"};
  for (const std::string& label : labels) shaper.Shape({label, Language::kEnglish, 20});
  ASSERT_GT(shaper.Atlas().Generation(), before->atlas_generation);
  const auto after = shaper.Shape(first);
  // The earlier result is from an older generation: its rectangles point to places that other
  // letters may now occupy, so it must not be handed out again.
  EXPECT_NE(after, before);
  EXPECT_EQ(after->atlas_generation, shaper.Atlas().Generation());
  for (const PositionedGlyph& glyph : after->glyphs) EXPECT_FALSE(glyph.atlas.Empty());
}

TEST(TextShaper, OddInputShapesHarmlessly) {
  struct Case {
    const char* name;
    TextRequest request;
    size_t glyphs;
    int missing;
  };
  // A glyph is counted even when no font has the character. A, U+FFFD, ( and U+FFFD make 4 with
  // none missing, while A followed by U+10FFFD makes 2 with one missing.
  const Case cases[] = {
      {"empty", {"", Language::kEnglish, 32}, 0, 0},
      {"zero size", {"Victory", Language::kEnglish, 0}, 0, 0},
      {"negative width wraps nothing", {"a b c", Language::kEnglish, 32, -5}, 5, 0},
      {"malformed UTF-8 shows replacement", {"A\xC3\x28\xFF", Language::kEnglish, 32}, 4, 0},
      {"character no font has", {"A\xF4\x8F\xBF\xBD", Language::kEnglish, 32}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto shaped = Shaper().Shape(c.request);
    EXPECT_EQ(shaped->glyphs.size(), c.glyphs);
    EXPECT_EQ(shaped->missing_glyphs, c.missing);
  }
}

TEST(TextShaper, MissingFontFilesGiveMissingGlyphsAndAWarning) {
  std::vector<std::string> warnings;
  // The sink is global and the lambda writes to a local vector, so it is taken off again before
  // the vector goes away.
  log::SetSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::kWarning) warnings.emplace_back(line);
  });
  TextShaper shaper(FontFolders{"/nonexistent/fonts", "/nonexistent/fonts"});
  const auto shaped = shaper.Shape({"Sieg", Language::kGerman, 32});
  log::SetSink(nullptr);
  // Without a font, each of the four letters still counts as a missing glyph, and the line keeps a
  // height above zero.
  EXPECT_EQ(shaped->missing_glyphs, 4);
  EXPECT_EQ(shaped->line_count, 1);
  EXPECT_GT(shaped->line_height, 0);
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.front().find("NotoSans-Regular.ttf"), std::string::npos);
}

}  // namespace
}  // namespace fl
