#pragma once
// One face of a font file, opened both for shaping (HarfBuzz) and for rasterizing (FreeType).

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/glyph_bitmap.h"

namespace fl {

// Vertical metrics as fractions of the em.
struct FontMetrics {
  float ascender = 0;
  float descender = 0;  // below the baseline, so usually negative
  float line_gap = 0;
};

class Font {
 public:
  // Nothing when the file is missing or not a font.
  static std::unique_ptr<Font> Open(FT_Library library, const std::string& path, int face_index);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Shaping font, scaled in font units (one em = UnitsPerEm()).
  hb_font_t* Shaping() const { return hb_font_; }
  float UnitsPerEm() const { return units_per_em_; }
  const FontMetrics& Metrics() const { return metrics_; }
  bool HasGlyph(char32_t code_point) const;

  // Coverage bitmap of a glyph at this pixel size; false when FreeType cannot render it.
  bool Render(std::uint32_t glyph, int pixel_size, GlyphBitmap& out);

 private:
  Font(FT_Face face, hb_font_t* hb_font);

  FT_Face face_;
  hb_font_t* hb_font_;
  float units_per_em_;
  FontMetrics metrics_;
  int current_pixel_size_ = 0;
};

}  // namespace fl
