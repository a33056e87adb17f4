#pragma once
// Builds flat-shaded low-poly meshes from primitives. Every triangle gets its own three
// vertices and its face normal; colours are per vertex. Primitives are placed by the current
// placement matrix (identity at first), so a part can be assembled in its own frame.

#include "platform/art/mesh.h"

#include <glm/glm.hpp>

#include <span>

namespace fl {

class MeshBuilder {
 public:
  // Applies to every primitive added afterwards.
  void SetPlacement(const glm::mat4& placement);
  void ResetPlacement() { SetPlacement(glm::mat4(1.0f)); }
  const glm::mat4& placement() const { return placement_; }

  // Normal = cross(b - a, c - a): seen from the side the normal faces, corners run clockwise.
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);

  void Box(glm::vec3 center, glm::vec3 size, glm::vec4 color);
  // Closed tube between two points; radii may differ (0 at one end = cone).
  void Frustum(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
               glm::vec4 color);
  void Cylinder(glm::vec3 from, glm::vec3 to, float radius, int sides, glm::vec4 color) {
    Frustum(from, to, radius, radius, sides, color);
  }
  void Cone(glm::vec3 base, glm::vec3 apex, float radius, int sides, glm::vec4 color) {
    Frustum(base, apex, radius, 0.0f, sides, color);
  }
  // Frustum without end caps, seen from inside as well (helmet rims, skirts).
  void OpenTube(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
                glm::vec4 color);
  // Ellipsoid of the given radii; rings >= 2, segments >= 3.
  void Sphere(glm::vec3 center, glm::vec3 radii, int segments, int rings, glm::vec4 color);
  // Upper half of an ellipsoid, open at the bottom (helmets, turrets).
  void Dome(glm::vec3 center, glm::vec3 radii, int segments, int rings, glm::vec4 color);
  // Prism along x whose cross-section is a triangle with its ridge at the top; ridge 0 puts the
  // ridge over the back (-z) edge, 0.5 in the middle (a gable roof), 1 over the front edge.
  void Wedge(glm::vec3 center, glm::vec3 size, float ridge, glm::vec4 color);
  // Flat polygon in the xy plane at z = 0 facing -z, fanned from its centroid, so it must be
  // star-shaped about the centroid (convex shapes, stars and crosses are).
  void Polygon(std::span<const glm::vec2> outline, glm::vec4 color);
  // That polygon extruded from z = 0 to z = depth, closed at both ends.
  void ExtrudedPolygon(std::span<const glm::vec2> outline, float depth, glm::vec4 color);

  const Mesh& mesh() const { return mesh_; }
  Mesh Take() { return std::move(mesh_); }

 private:
  void Corner(glm::vec3 position, glm::vec3 normal, glm::vec4 color);
  void Tube(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
            glm::vec4 color, bool closed);
  void EllipsoidBand(glm::vec3 center, glm::vec3 radii, int segments, int rings, int firstRing,
                     glm::vec4 color);

  Mesh mesh_;
  glm::mat4 placement_{1.0f};
  glm::mat3 normalPlacement_{1.0f};
  bool mirrored_ = false;  // the placement turns space inside out
};

}  // namespace fl
