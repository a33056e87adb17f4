/*
 * Opens one font file twice, as a FreeType face for bitmaps and as a HarfBuzz font for shaping and
 * metrics. Both use the same face index, so a glyph number from shaping names the same glyph in
 * Render.
 */
#include "platform/text/font.h"

#include <cstdlib>
#include <cstring>

namespace fl {

std::unique_ptr<Font> Font::Open(FT_Library library, const std::string& path, int face_index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), face_index, &face) != 0) return nullptr;
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (blob == nullptr) {
    FT_Done_Face(face);
    return nullptr;
  }
  hb_face_t* hb_face = hb_face_create(blob, static_cast<unsigned>(face_index));
  // The HarfBuzz face holds its own reference to the blob, as the font does to the face, so the
  // local references can be dropped here.
  hb_blob_destroy(blob);
  hb_font_t* hb_font = hb_font_create(hb_face);
  hb_face_destroy(hb_face);
  return std::unique_ptr<Font>(new Font(face, hb_font));
}

Font::Font(FT_Face face, hb_font_t* hb_font)
    : face_(face),
      hb_font_(hb_font),
      units_per_em_(static_cast<float>(hb_face_get_upem(hb_font_get_face(hb_font)))) {
  // No scale is set on the HarfBuzz font, so extents arrive in font units: an ascender of 880 with
  // 1000 units per em becomes 0.88.
  hb_font_extents_t extents{};
  hb_font_get_h_extents(hb_font_, &extents);
  metrics_.ascender = static_cast<float>(extents.ascender) / units_per_em_;
  metrics_.descender = static_cast<float>(extents.descender) / units_per_em_;
  metrics_.line_gap = static_cast<float>(extents.line_gap) / units_per_em_;
}

Font::~Font() {
  hb_font_destroy(hb_font_);
  FT_Done_Face(face_);
}

bool Font::HasGlyph(char32_t code_point) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the missing glyph, so it counts as not having the character.
  return hb_font_get_nominal_glyph(hb_font_, code_point, &glyph) && glyph != 0;
}

bool Font::Render(std::uint32_t glyph, int pixel_size, GlyphBitmap& out) {
  if (pixel_size != current_pixel_size_) {
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size)) != 0) return false;
    // Recorded only after FreeType accepts the size, so a refused size is tried again on the next
    // call.
    current_pixel_size_ = pixel_size;
  }
  // Light hinting snaps only vertically, so the shaped advances still match the outlines.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0) return false;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face_->glyph->bitmap_left;
  out.top = face_->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  // The pitch can exceed the width because of row padding; copying only the width of each row
  // leaves the coverage tightly packed.
  const int pitch = std::abs(bitmap.pitch);
  for (int row = 0; row < out.height; ++row) {
    // A negative pitch stores the rows bottom-up.
    const int source_row = bitmap.pitch >= 0 ? row : out.height - 1 - row;
    std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width,
                bitmap.buffer + static_cast<size_t>(source_row) * pitch, out.width);
  }
  return true;
}

}  // namespace fl
