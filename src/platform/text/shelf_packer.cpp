#include "platform/text/shelf_packer.h"

namespace fl {

std::optional<PackedSpot> ShelfPacker::Pack(int width, int height) {
  if (width < 0 || height < 0 || width > width_ || height > height_) return std::nullopt;
  // A shelf much taller than the rectangle would waste its height, so only reuse close fits.
  for (Shelf& shelf : shelves_) {
    const bool fits_height = height <= shelf.height && height * 4 >= shelf.height * 3;
    if (fits_height && shelf.used_width + width <= width_) {
      const PackedSpot spot{shelf.used_width, shelf.y};
      shelf.used_width += width;
      return spot;
    }
  }
  if (next_shelf_y_ + height > height_) return std::nullopt;
  shelves_.push_back({next_shelf_y_, height, width});
  const PackedSpot spot{0, next_shelf_y_};
  next_shelf_y_ += height;
  return spot;
}

void ShelfPacker::Reset() {
  shelves_.clear();
  next_shelf_y_ = 0;
}

}  // namespace fl
