/*
 * Turns a piece of a run into positioned glyphs: HarfBuzz gets the whole paragraph with the piece
 * marked in it, and its results are scaled to pixels. One buffer is reused by every call, so an
 * object must not shape on two threads at once. With no font, each code point still yields a glyph
 * 0, which lets the layout count what is missing.
 */
#include "platform/text/run_shaper.h"

#include <array>
#include <string>

namespace fl {
namespace {

hb_language_t LanguageTag(Language language) {
  // Filled on the first call and then kept; HarfBuzz owns the language handles, so nothing here
  // releases them.
  static const std::array<hb_language_t, kLanguageCount> tags = [] {
    std::array<hb_language_t, kLanguageCount> all{};
    for (int i = 0; i < kLanguageCount; ++i) {
      const std::string code(LanguageCode(static_cast<Language>(i)));
      all[i] = hb_language_from_string(code.c_str(), -1);
    }
    return all;
  }();
  return tags[static_cast<int>(language)];
}

}  // namespace

RunShaper::RunShaper() : buffer_(hb_buffer_create()) {}

RunShaper::~RunShaper() {
  hb_buffer_destroy(buffer_);
}

std::vector<ShapedGlyph> RunShaper::Shape(std::u32string_view paragraph, const TextRun& run,
                                          int start, int length, Font* font, Language language,
                                          float pixel_size) {
  std::vector<ShapedGlyph> glyphs;
  const bool right_to_left = run.level % 2 == 1;
  if (font == nullptr) {
    for (int i = 0; i < length; ++i) {
      // Glyphs are returned in visual order, so a right-to-left piece runs backwards: start 4 and
      // length 3 give clusters 6, 5, 4.
      const int cluster = right_to_left ? start + length - 1 - i : start + i;
      glyphs.push_back({0, static_cast<std::uint32_t>(cluster), 0, 0, 0});
    }
    return glyphs;
  }
  // Clearing also drops direction, script and language, so all three must be set again before
  // shaping.
  hb_buffer_clear_contents(buffer_);
  // Clusters come back counted from the start of the paragraph, not of the piece.
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(paragraph.data()),
                      static_cast<int>(paragraph.size()), static_cast<unsigned>(start), length);
  hb_buffer_set_direction(buffer_, right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, run.script);
  hb_buffer_set_language(buffer_, LanguageTag(language));
  hb_shape(font->Shaping(), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  // With 1000 units per em at 32 pixels, an advance of 500 becomes 16 pixels.
  const float scale = pixel_size / font->UnitsPerEm();
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                      static_cast<float>(positions[i].x_advance) * scale,
                      static_cast<float>(positions[i].x_offset) * scale,
                      static_cast<float>(positions[i].y_offset) * scale});
  }
  return glyphs;
}

}  // namespace fl
