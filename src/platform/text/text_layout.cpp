/*
 * Turns a text request into glyphs with pen positions in a box. The decoded text is cut at
 * newlines, and each paragraph is split into runs and shaped whole, measured to find where its
 * lines end, and then built line by line in visual order. Only when all lines are known can the
 * widest one set the box width, so alignment and baselines are added in a last pass.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <string>

#include "platform/text/bidi.h"
#include "platform/text/line_breaks.h"
#include "platform/text/text_runs.h"
#include "platform/text/utf8.h"

namespace fl {
namespace {

// Tolerance so that a line exactly as wide as the box is not wrapped by rounding.
constexpr float kWidthSlack = 0.01f;

struct Line {
  std::vector<PositionedGlyph> glyphs;  // pen_x from the line's start, pen_y unset
  float width = 0;
};

struct LineRange {
  int start;
  int end;
};

// Lays out one paragraph. The constructor shapes every run once; AppendLines then uses those
// glyphs both to measure and to fill the lines. It holds views and references to its arguments, so
// it must not outlive them.
class ParagraphLayout {
 public:
  ParagraphLayout(std::u32string_view paragraph, int offset, const TextRequest& request,
                  FontCollection& fonts, RunShaper& shaper)
      : paragraph_(paragraph),
        offset_(offset),
        request_(request),
        fonts_(fonts),
        shaper_(shaper),
        levels_(BidiLevels(paragraph, IsRightToLeft(request.language))),
        runs_(SplitIntoRuns(paragraph, levels_, request.language, request.bold, fonts)) {
    for (const TextRun& run : runs_) shaped_.push_back(ShapePiece(run, run.start, run.length));
  }

  void AppendLines(std::vector<Line>& lines) {
    for (const LineRange& range : WrappedRanges()) lines.push_back(BuildLine(range));
  }

 private:
  std::vector<ShapedGlyph> ShapePiece(const TextRun& run, int start, int length) {
    return shaper_.Shape(paragraph_, run, start, length, fonts_.Get(run.font), request_.language,
                         static_cast<float>(request_.pixel_size));
  }

  // Gives start itself when the range holds nothing but breaking spaces.
  int TrimmedEnd(int start, int end) const {
    while (end > start && IsBreakingSpace(paragraph_[end - 1])) --end;
    return end;
  }

  std::vector<LineRange> WrappedRanges() const {
    const int length = static_cast<int>(paragraph_.size());
    // Zero width means no wrapping: the paragraph is a single range.
    if (request_.max_width <= 0) return {{0, length}};
    // Width of each code point's cluster, counted at the cluster's first code point.
    std::vector<float> prefix(paragraph_.size() + 1, 0);
    // Marks where a cluster begins. A line may end only there, or characters drawn as one glyph
    // would be torn apart. The paragraph's end counts as a boundary too.
    std::vector<bool> cluster_start(paragraph_.size() + 1, false);
    cluster_start[paragraph_.size()] = true;
    for (const auto& glyphs : shaped_) {
      for (const ShapedGlyph& glyph : glyphs) {
        // Stored one place further on, so that after the summing below prefix[p] is the width of
        // all clusters starting before p. Advances 10, 12, 8 give 0, 10, 22, 30, and code points 1
        // to 2 measure 30 - 10 = 20.
        prefix[glyph.cluster + 1] += glyph.advance;
        cluster_start[glyph.cluster] = true;
      }
    }
    for (size_t i = 1; i < prefix.size(); ++i) prefix[i] += prefix[i - 1];
    const std::vector<bool> can_start = BreakOpportunities(paragraph_);

    std::vector<LineRange> ranges;
    int start = 0;
    // Greedy: each line takes as much as fits. For "ab cd" at 10 pixels a character and a box of
    // 35, p = 3 records a break, p = 4 measures 40, and the lines are [0, 3) and [3, 5).
    while (start < length) {
      int end = length;
      int last_break = -1;
      int last_boundary = -1;
      for (int p = start + 1; p <= length; ++p) {
        if (!cluster_start[p]) continue;
        // Trailing spaces are left out of the measure, so they never push a word onto the next
        // line.
        const float width = prefix[TrimmedEnd(start, p)] - prefix[start];
        if (width > request_.max_width + kWidthSlack) {
          // A word longer than the box breaks between graphemes; at least one goes on the line.
          end = last_break > start ? last_break : (last_boundary > start ? last_boundary : p);
          break;
        }
        last_boundary = p;
        if (p < length && can_start[p]) last_break = p;
      }
      ranges.push_back({start, end});
      // The chosen end is always past start, even when the first cluster alone is too wide, so the
      // loop must finish.
      start = end;
    }
    return ranges;
  }

  // Collects the parts of runs that fall on this line in text order, then places them in visual
  // order. A range of nothing but spaces gives an empty line that still takes up height.
  Line BuildLine(const LineRange& range) {
    const int end = TrimmedEnd(range.start, range.end);
    std::vector<std::vector<ShapedGlyph>> pieces;
    std::vector<std::uint8_t> piece_levels;
    std::vector<FontId> piece_fonts;
    for (size_t r = 0; r < runs_.size(); ++r) {
      const TextRun& run = runs_[r];
      const int from = std::max(run.start, range.start);
      const int to = std::min(run.start + run.length, end);
      if (from >= to) continue;
      const bool whole = from == run.start && to == run.start + run.length;
      // A run cut by a line edge is shaped again for its part, since the stored glyphs cover the
      // whole run.
      pieces.push_back(whole ? shaped_[r] : ShapePiece(run, from, to - from));
      piece_levels.push_back(run.level);
      piece_fonts.push_back(run.font);
    }
    Line line;
    // Only whole pieces are reordered here; the glyphs inside each one are already in visual
    // order.
    for (int piece : VisualRunOrder(piece_levels)) {
      for (const ShapedGlyph& glyph : pieces[piece]) {
        PositionedGlyph placed;
        placed.glyph = glyph.glyph;
        // Makes the cluster an index into the whole decoded text: code point 2 of a paragraph
        // starting at 10 becomes 12.
        placed.cluster = glyph.cluster + static_cast<std::uint32_t>(offset_);
        placed.font = piece_fonts[piece];
        placed.pen_x = line.width + glyph.offset_x;
        // Shaping offsets point up and the box counts down, hence the sign; LayOutText adds the
        // baseline later.
        placed.pen_y = -glyph.offset_y;
        line.glyphs.push_back(placed);
        line.width += glyph.advance;
      }
    }
    return line;
  }

  std::u32string_view paragraph_;
  int offset_;
  const TextRequest& request_;
  FontCollection& fonts_;
  RunShaper& shaper_;
  // Must stay declared before runs_, which is initialised from it.
  std::vector<std::uint8_t> levels_;
  std::vector<TextRun> runs_;
  std::vector<std::vector<ShapedGlyph>> shaped_;
};

float AlignmentFactor(TextAlign align) {
  switch (align) {
    case TextAlign::kAlignCentre:
      return 0.5f;
    case TextAlign::kAlignRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

}  // namespace

ShapedText LayOutText(const TextRequest& request, FontCollection& fonts, RunShaper& shaper) {
  ShapedText result;
  const std::u32string text = DecodeUtf8(request.text);
  // Empty text has no lines and zero height, unlike a text of one newline, which has two.
  if (text.empty()) return result;

  std::vector<Line> lines;
  size_t start = 0;
  // The bound includes text.size(), so a text ending in a newline gets a last empty line: "a\n"
  // makes two lines.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string_view paragraph(text.data() + start, end - start);
    // Drops the carriage return of a CRLF line end so it is not shaped as a character.
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
    if (paragraph.empty()) {
      lines.emplace_back();
    } else {
      ParagraphLayout(paragraph, static_cast<int>(start), request, fonts, shaper)
          .AppendLines(lines);
    }
    start = end + 1;
  }

  const float size = static_cast<float>(request.pixel_size);
  FontMetrics metrics{0.8f, -0.2f, 0.0f};  // stand-in when no font could be opened
  if (const Font* line_font = fonts.LineFont(request.language, request.bold)) {
    metrics = line_font->Metrics();
  }
  result.line_height = (metrics.ascender - metrics.descender + metrics.line_gap) * size;
  result.line_count = static_cast<int>(lines.size());
  result.height = result.line_height * static_cast<float>(result.line_count);
  for (const Line& line : lines) result.width = std::max(result.width, line.width);

  const float box_width = request.max_width > 0 ? request.max_width : result.width;
  const float factor = AlignmentFactor(request.align);
  for (int index = 0; index < result.line_count; ++index) {
    const Line& line = lines[index];
    // In a box of 200, a centred line of 120 starts at 40. A line wider than the box starts at 0
    // rather than left of it.
    const float x = std::max(0.0f, box_width - line.width) * factor;
    const float baseline = metrics.ascender * size + result.line_height * static_cast<float>(index);
    for (PositionedGlyph glyph : line.glyphs) {
      glyph.line = index;
      glyph.pen_x += x;
      glyph.pen_y += baseline;
      if (glyph.glyph == 0) ++result.missing_glyphs;
      result.glyphs.push_back(glyph);
    }
  }
  return result;
}

}  // namespace fl
