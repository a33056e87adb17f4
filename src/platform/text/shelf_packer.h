#pragma once
// Packs rectangles into a fixed area in rows ("shelves"): each new rectangle goes on the first
// shelf tall enough with room left, else on a new shelf below. Good for glyphs of similar height.

#include <optional>
#include <vector>

namespace fl {

struct PackedSpot {
  int x = 0;
  int y = 0;
};

class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // The top-left of a free width x height area, or nothing when the area is full.
  std::optional<PackedSpot> Pack(int width, int height);
  void Reset();

 private:
  struct Shelf {
    int y;
    int height;
    int used_width;
  };
  int width_;
  int height_;
  int next_shelf_y_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace fl
