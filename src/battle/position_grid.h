#pragma once
// Positions binned in square ground cells (x and z), so the closest one to a point is found by
// looking at the cells around it ring by ring instead of at every position. Finds exactly what
// a scan of the whole list would: the smallest squared distance (height included), the first
// in list order among equals. Positions that are not finite are never found.

#include <vector>

#include "platform/core/math.h"

class PositionGrid {
 public:
  // Bins the positions again; the grid keeps no reference to them.
  void Build(const std::vector<fl::Vec3>& positions);

  // Index of the closest position to `from` (the first of equals), or -1 when there is none;
  // `distance_sq` is its squared distance, infinite when there is none.
  int Closest(fl::Vec3 from, float& distance_sq) const;

 private:
  struct Entry {
    fl::Vec3 at;
    int index;  // in the list given to Build
  };

  int CellX(float x) const;
  int CellZ(float z) const;
  // Looks at every entry of one cell, keeping the closest so far.
  void Visit(int cx, int cz, fl::Vec3 from, int& nearest, float& best) const;

  double cell_ = 1.0;
  double min_x_ = 0.0;
  double min_z_ = 0.0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<int> first_;  // per cell, where its entries start; one more at the end
  std::vector<Entry> entries_;
};
