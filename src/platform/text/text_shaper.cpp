#include "platform/text/text_shaper.h"

#include <algorithm>

#include "platform/text/font_collection.h"
#include "platform/text/run_shaper.h"
#include "platform/text/shape_cache.h"
#include "platform/text/text_layout.h"

namespace fl {
namespace {

// Beyond this the atlas pictures are scaled up; it keeps one glyph well inside the atlas.
constexpr int kLargestRasterSize = 128;

// Glyphs are rasterized at a few sizes only and scaled to the rest, so that many label sizes
// do not fill the atlas with near-copies.
int RasterPixelSize(int pixel_size) {
  if (pixel_size <= 24) return std::max(pixel_size, 1);
  const int step = pixel_size <= 48 ? 4 : 8;
  return std::min((pixel_size + step / 2) / step * step, kLargestRasterSize);
}

}  // namespace

struct TextShaper::Parts {
  Parts(FontFolders folders, int atlas_size) : fonts(std::move(folders)), atlas(atlas_size) {}

  // Fills the atlas pictures; a full atlas is cleared once and the label placed again.
  void PlaceInAtlas(ShapedText& text, int pixel_size) {
    const int raster_size = RasterPixelSize(pixel_size);
    const float scale = static_cast<float>(pixel_size) / static_cast<float>(raster_size);
    bool cleared = false;
    for (size_t i = 0; i < text.glyphs.size(); ++i) {
      PositionedGlyph& glyph = text.glyphs[i];
      const GlyphKey key{glyph.font.Index(), glyph.glyph, raster_size};
      const AtlasGlyph* picture = atlas.Find(key);
      if (picture == nullptr) {
        GlyphBitmap bitmap;
        Font* font = fonts.Get(glyph.font);
        if (font == nullptr || !font->Render(glyph.glyph, raster_size, bitmap)) bitmap = {};
        picture = atlas.Insert(key, bitmap);
        if (picture == nullptr && !cleared) {
          atlas.Clear();
          cleared = true;
          i = static_cast<size_t>(-1);  // start the label over in the emptied atlas
          continue;
        }
        // Still too big for an empty atlas: the glyph draws nothing.
        if (picture == nullptr) picture = atlas.Insert(key, GlyphBitmap{});
      }
      glyph.atlas = picture->rect;
      glyph.quad_x = glyph.pen_x + static_cast<float>(picture->left) * scale;
      glyph.quad_y = glyph.pen_y - static_cast<float>(picture->top) * scale;
      glyph.quad_width = static_cast<float>(picture->rect.width) * scale;
      glyph.quad_height = static_cast<float>(picture->rect.height) * scale;
    }
    text.atlas_generation = atlas.Generation();
  }

  FontCollection fonts;
  RunShaper shaper;
  GlyphAtlas atlas;
  ShapeCache cache;
};

TextShaper::TextShaper(FontFolders folders, int atlas_size)
    : parts_(std::make_unique<Parts>(std::move(folders), atlas_size)) {}

TextShaper::~TextShaper() = default;

std::shared_ptr<const ShapedText> TextShaper::Shape(const TextRequest& request) {
  TextRequest sane = request;
  if (!(sane.max_width > 0)) sane.max_width = 0;  // also NaN, which would never match again
  if (auto cached = parts_->cache.Find(sane)) {
    if (cached->atlas_generation == parts_->atlas.Generation()) return cached;
  }
  auto shaped = std::make_shared<ShapedText>();
  if (sane.pixel_size >= 1) {
    *shaped = LayOutText(sane, parts_->fonts, parts_->shaper);
    parts_->PlaceInAtlas(*shaped, sane.pixel_size);
  } else {
    shaped->atlas_generation = parts_->atlas.Generation();
  }
  parts_->cache.Store(sane, shaped);
  return shaped;
}

GlyphAtlas& TextShaper::Atlas() {
  return parts_->atlas;
}

}  // namespace fl
