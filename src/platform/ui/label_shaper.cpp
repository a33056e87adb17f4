/*
 * Adapts interface label requests to the text layer and reduces the result to quads with texture
 * coordinates. Shaping may rasterize new glyphs or clear the atlas, so each layout carries the
 * atlas generation it was made for. Once atlas_generation() differs from that, the layout's
 * coordinates no longer hold and the label must be shaped again.
 */
#include "platform/ui/label_shaper.h"

#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/text/text_shaper.h"

namespace fl {

struct LabelShaper::Parts {
  TextShaper shaper;
  std::set<std::string> reported;  // texts whose missing glyphs were already logged
};

LabelShaper::LabelShaper() : parts_(std::make_unique<Parts>()) {}
LabelShaper::~LabelShaper() = default;

LabelLayout LabelShaper::Shape(const LabelRequest& request) {
  // Indexed by the request's alignment, so the order here must match that enum.
  static constexpr TextAlign kAligns[] = {TextAlign::kAlignLeft, TextAlign::kAlignCentre,
                                          TextAlign::kAlignRight};
  TextRequest text;
  text.text = request.text;
  // An unknown language index falls back to English.
  text.language = LanguageFromIndex(request.language).value_or(Language::kEnglish);
  text.pixel_size = request.pixel_size;
  text.max_width = request.max_width;
  text.align = kAligns[static_cast<int>(request.align)];
  text.bold = request.bold;
  auto shaped = parts_->shaper.Shape(text);
  // A paragraph in a right-to-left script starts its lines at the right edge.
  if (text.align == TextAlign::kAlignLeft && shaped->line_count > 1 &&
      IsRightToLeft(text.language)) {
    text.align = TextAlign::kAlignRight;
    // Alignment is part of the cache key, so both variants are cached and repeating the label
    // costs two lookups. A single line is left alone because its box is the caller's to place.
    shaped = parts_->shaper.Shape(text);
  }
  const float atlas_size = static_cast<float>(parts_->shaper.Atlas().Size());
  LabelLayout out;
  out.width = shaped->width;
  out.height = shaped->height;
  out.missing_glyphs = shaped->missing_glyphs;
  // The insert succeeds only the first time, so a label shaped every frame logs once. The text
  // alone is the key: the same text in another language is not reported again.
  if (out.missing_glyphs > 0 && parts_->reported.insert(std::string(request.text)).second) {
    log::Warning("label text \"{}\" has {} missing glyph(s) in language {}", request.text,
                 out.missing_glyphs, request.language);
  }
  out.atlas_generation = shaped->atlas_generation;
  for (const PositionedGlyph& g : shaped->glyphs) {
    // Glyphs without a picture, such as spaces, give no quad, so quads cannot be matched to
    // characters by index.
    if (g.atlas.Empty()) continue;
    const glm::vec4 atlas(g.atlas.x, g.atlas.y, g.atlas.x + g.atlas.width,
                          g.atlas.y + g.atlas.height);
    // Left, top, right and bottom as fractions of the atlas: x 512 and width 64 in an atlas of
    // 2048 give 0.25 to 0.28125.
    out.glyphs.push_back({{g.quad_x, g.quad_y}, {g.quad_width, g.quad_height}, atlas / atlas_size});
  }
  return out;
}

std::uint64_t LabelShaper::atlas_generation() {
  return parts_->shaper.Atlas().Generation();
}

GlyphAtlasView LabelShaper::Atlas() {
  GlyphAtlas& atlas = parts_->shaper.Atlas();
  const AtlasRect dirty = atlas.TakeDirtyRect();
  return {atlas.Pixels().data(), atlas.Size(), atlas.Size(), atlas.Generation(),
          glm::ivec4(dirty.x, dirty.y, dirty.width, dirty.height)};
}

}  // namespace fl
