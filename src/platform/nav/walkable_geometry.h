#pragma once
// World-space triangles the navigation mesh is built from (terrain strip, ramps).
// A triangle is ground when its normal cross(b - a, c - a) points up, i.e. when a, b, c run
// clockwise seen from above; triangles facing down (undersides, ceilings) never become ground.

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace fl {

class WalkableGeometry {
 public:
  // Appends an indexed triangle list; indices refer to `vertices` of this call.
  void AddTriangles(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);
  // Appends the quad a-b-c-d (clockwise seen from above) as two triangles.
  void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);

  // Flat xyz coordinates and triangle indices, as the voxelizer reads them.
  const std::vector<float>& Coordinates() const { return coordinates_; }
  const std::vector<int>& Triangles() const { return triangles_; }
  int VertexCount() const { return static_cast<int>(coordinates_.size() / 3); }
  int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }

  bool Empty() const { return triangles_.empty(); }
  // False when a call handed in an index outside its vertices or a non-finite coordinate.
  bool Valid() const { return valid_; }

 private:
  std::vector<float> coordinates_;
  std::vector<int> triangles_;
  bool valid_ = true;
};

}  // namespace fl
