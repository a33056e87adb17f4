/*
 * Packs glyph bitmaps into one square coverage image and remembers where each went. A caller tries
 * Find, then Insert; when Insert returns null for lack of room, Clear empties the atlas and starts
 * a new generation. Insert and Clear both record the changed area, which TakeDirtyRect hands over
 * once.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace fl {
namespace {

// Blank pixels between glyphs keep filtered sampling from bleeding in a neighbour.
constexpr int kPadding = 1;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
  // The shifted fields may overlap for large values; that only costs a hash collision, since key
  // equality still compares every field.
  const std::uint64_t packed = (static_cast<std::uint64_t>(key.glyph) << 32) ^
                               (static_cast<std::uint64_t>(key.pixel_size) << 8) ^
                               static_cast<std::uint64_t>(key.font);
  return std::hash<std::uint64_t>{}(packed);
}

GlyphAtlas::GlyphAtlas(int size)
    : size_(size), pixels_(static_cast<size_t>(size) * size), packer_(size, size) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) const {
  const auto found = glyphs_.find(key);
  return found == glyphs_.end() ? nullptr : &found->second;
}

const AtlasGlyph* GlyphAtlas::Insert(const GlyphKey& key, const GlyphBitmap& bitmap) {
  AtlasGlyph glyph{{}, bitmap.left, bitmap.top};
  // A glyph with no pixels takes no space but is still stored with an empty rectangle, so the next
  // Find succeeds.
  if (bitmap.width > 0 && bitmap.height > 0) {
    // The padding lies to the right and below: a 10 x 12 glyph reserves 11 x 13, while its
    // rectangle stays 10 x 12.
    const auto spot = packer_.Pack(bitmap.width + kPadding, bitmap.height + kPadding);
    if (!spot) return nullptr;
    glyph.rect = {spot->x, spot->y, bitmap.width, bitmap.height};
    for (int row = 0; row < bitmap.height; ++row) {
      std::memcpy(&pixels_[static_cast<size_t>(spot->y + row) * size_ + spot->x],
                  &bitmap.coverage[static_cast<size_t>(row) * bitmap.width], bitmap.width);
    }
    MarkDirty(glyph.rect);
  }
  return &glyphs_.insert_or_assign(key, glyph).first->second;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  packer_.Reset();
  // Zeroed so that old pixels cannot show in the padding around new glyphs.
  std::fill(pixels_.begin(), pixels_.end(), 0);
  ++generation_;
  dirty_ = {0, 0, size_, size_};
}

AtlasRect GlyphAtlas::TakeDirtyRect() {
  return std::exchange(dirty_, AtlasRect{});
}

void GlyphAtlas::MarkDirty(const AtlasRect& rect) {
  if (dirty_.Empty()) {
    dirty_ = rect;
    return;
  }
  // The far edges are taken before x and y move. Joining {0, 0, 10, 10} with {20, 5, 4, 8} gives
  // {0, 0, 24, 13}, including the untouched gap.
  const int right = std::max(dirty_.x + dirty_.width, rect.x + rect.width);
  const int bottom = std::max(dirty_.y + dirty_.height, rect.y + rect.height);
  dirty_.x = std::min(dirty_.x, rect.x);
  dirty_.y = std::min(dirty_.y, rect.y);
  dirty_.width = right - dirty_.x;
  dirty_.height = bottom - dirty_.y;
}

}  // namespace fl
