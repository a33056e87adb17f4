/*
 * Appends batches of triangles to one shared vertex and index list, shifting each batch's indices
 * past the vertices already stored. Bad input clears the valid flag, which nothing here sets
 * again, while usable triangles are still kept.
 */
#include "platform/nav/walkable_geometry.h"

#include <cmath>

namespace fl {

void WalkableGeometry::AddTriangles(std::span<const glm::vec3> vertices,
                                    std::span<const std::uint32_t> indices) {
  if (indices.size() % 3 != 0) valid_ = false;
  // Taken before the loop grows the list: with 4 vertices already stored, index 2 of this call
  // becomes 6.
  const int first = VertexCount();
  for (const glm::vec3& v : vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) valid_ = false;
    coordinates_.insert(coordinates_.end(), {v.x, v.y, v.z});
  }
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
      valid_ = false;
      continue;
    }
    triangles_.insert(triangles_.end(), {first + static_cast<int>(a), first + static_cast<int>(b),
                                         first + static_cast<int>(c)});
  }
}

void WalkableGeometry::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  const glm::vec3 corners[] = {a, b, c, d};
  const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(corners, indices);
}

}  // namespace fl
