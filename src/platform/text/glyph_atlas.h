#pragma once
// One single-channel (R8) coverage bitmap holding rasterized glyphs, for a renderer to upload as
// a texture. It tells what changed since the last upload; when full it is cleared and its
// generation advances, so positions taken from the older generation must be looked up again.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/text/glyph_bitmap.h"
#include "platform/text/shelf_packer.h"

namespace fl {

// Pixels of the atlas; an empty rectangle for glyphs that draw nothing (spaces).
struct AtlasRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// Identifies one rasterization: font, glyph and pixel size.
struct GlyphKey {
  int font = 0;
  std::uint32_t glyph = 0;
  int pixel_size = 0;
  bool operator==(const GlyphKey&) const = default;
};

struct AtlasGlyph {
  AtlasRect rect;
  int left = 0;  // bitmap's top-left from the pen, y up
  int top = 0;
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 2048);

  int Size() const { return size_; }
  // Size() x Size() coverage bytes, top row first.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Advances every time the atlas is cleared.
  std::uint64_t Generation() const { return generation_; }

  const AtlasGlyph* Find(const GlyphKey& key) const;
  // Copies the bitmap in; nothing when it does not fit in the space left.
  const AtlasGlyph* Insert(const GlyphKey& key, const GlyphBitmap& bitmap);
  // Forgets every glyph and marks the whole bitmap changed.
  void Clear();

  // The area changed since the last call (empty when nothing changed), and forgets it.
  AtlasRect TakeDirtyRect();

 private:
  struct KeyHash {
    size_t operator()(const GlyphKey& key) const;
  };
  void MarkDirty(const AtlasRect& rect);

  int size_;
  std::vector<std::uint8_t> pixels_;
  ShelfPacker packer_;
  std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
  std::uint64_t generation_ = 0;
  AtlasRect dirty_;
};

}  // namespace fl
