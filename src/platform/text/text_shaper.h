#pragma once
// The text layer's entry point: shapes labels in any of the fourteen languages into glyphs
// placed in pixels, rasterizing what they need into one glyph atlas. Single-threaded.

#include <memory>

#include "platform/text/font_id.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/shaped_text.h"

namespace fl {

class TextShaper {
 public:
  explicit TextShaper(FontFolders folders = {}, int atlas_size = 2048);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // The same request again returns the same result while the atlas keeps its generation.
  // A pixel size below 1 shapes nothing.
  std::shared_ptr<const ShapedText> Shape(const TextRequest& request);

  // The atlas the results point into; a renderer uploads what TakeDirtyRect() reports.
  GlyphAtlas& Atlas();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace fl
