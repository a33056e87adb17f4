#include "battle/position_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// About two soldiers' spacing in a melee, so a search near the front looks at a few dozen units.
constexpr double kCell = 4.0;
// Cells along either side at most; a wider spread gets wider cells.
constexpr double kMaxCellsAcross = 256.0;

bool Finite(fl::Vec3 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

void PositionGrid::Build(const std::vector<fl::Vec3>& positions) {
  float max_x = -std::numeric_limits<float>::infinity();
  float max_z = max_x;
  min_x_ = std::numeric_limits<float>::infinity();
  min_z_ = min_x_;
  int placed = 0;
  for (const fl::Vec3& p : positions) {
    if (!Finite(p)) continue;
    min_x_ = std::min<double>(min_x_, p.x);
    min_z_ = std::min<double>(min_z_, p.z);
    max_x = std::max(max_x, p.x);
    max_z = std::max(max_z, p.z);
    ++placed;
  }
  entries_.resize(static_cast<std::size_t>(placed));
  if (placed == 0) {
    columns_ = rows_ = 0;
    first_.assign(1, 0);
    return;
  }
  const double across = static_cast<double>(max_x) - min_x_;
  const double along = static_cast<double>(max_z) - min_z_;
  cell_ = std::max(kCell, std::max(across, along) / kMaxCellsAcross);
  columns_ = static_cast<int>(across / cell_) + 1;
  rows_ = static_cast<int>(along / cell_) + 1;

  // A counting sort by cell keeps each cell's entries in list order.
  first_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  for (const fl::Vec3& p : positions) {
    if (Finite(p)) ++first_[static_cast<std::size_t>(CellZ(p.z) * columns_ + CellX(p.x)) + 1];
  }
  for (std::size_t c = 1; c < first_.size(); ++c) first_[c] += first_[c - 1];
  std::vector<int> next(first_.begin(), first_.end() - 1);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const fl::Vec3 p = positions[i];
    if (!Finite(p)) continue;
    const int cell = CellZ(p.z) * columns_ + CellX(p.x);
    entries_[static_cast<std::size_t>(next[static_cast<std::size_t>(cell)]++)] = {
        p, static_cast<int>(i)};
  }
}

int PositionGrid::CellX(float x) const {
  const double cell = std::floor((static_cast<double>(x) - min_x_) / cell_);
  return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(columns_ - 1)));
}

int PositionGrid::CellZ(float z) const {
  const double cell = std::floor((static_cast<double>(z) - min_z_) / cell_);
  return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(rows_ - 1)));
}

void PositionGrid::Visit(int cx, int cz, fl::Vec3 from, int& nearest, float& best) const {
  const std::size_t cell = static_cast<std::size_t>(cz * columns_ + cx);
  const Entry* end = entries_.data() + first_[cell + 1];
  for (const Entry* e = entries_.data() + first_[cell]; e != end; ++e) {
    const fl::Vec3 d = e->at - from;
    const float d_sq = d.x * d.x + d.y * d.y + d.z * d.z;
    if (d_sq < best || (d_sq == best && e->index < nearest)) {
      best = d_sq;
      nearest = e->index;
    }
  }
}

int PositionGrid::Closest(fl::Vec3 from, float& distance_sq) const {
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  distance_sq = best;
  // From a point that is not finite, every distance is infinite or undefined: nothing is closer.
  if (entries_.empty() || !Finite(from)) return nearest;
  const int cx = CellX(from.x);
  const int cz = CellZ(from.z);
  const int rings = std::max({cx, columns_ - 1 - cx, cz, rows_ - 1 - cz});
  for (int r = 0; r <= rings; ++r) {
    // Cells beyond ring r - 1 lie at least (r - 1) cells of ground away, less a rounding margin.
    const double reach = 0.999 * cell_ * (r - 1);
    if (r > 1 && reach * reach > best) break;
    const int x0 = cx - r, x1 = cx + r, z0 = cz - r, z1 = cz + r;
    for (int z = std::max(z0, 0); z <= std::min(z1, rows_ - 1); ++z) {
      if (z == z0 || z == z1) {
        for (int x = std::max(x0, 0); x <= std::min(x1, columns_ - 1); ++x) {
          Visit(x, z, from, nearest, best);
        }
        continue;
      }
      if (x0 >= 0) Visit(x0, z, from, nearest, best);
      if (x1 < columns_) Visit(x1, z, from, nearest, best);
    }
  }
  distance_sq = best;
  return nearest;
}
