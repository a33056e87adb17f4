/*
 * Builds flat-shaded triangle meshes out of simple solids and outlines. Each shape works out its
 * corners in local space and hands them to Triangle, directly or through Quad; Triangle applies
 * the current placement, computes the normal and appends three fresh vertices. Winding carries the
 * facing: corners must run counter-clockwise as seen from the visible side, since the normal comes
 * from their cross product. The placement is shared state that affects only triangles added after
 * it is set, so code that changes it for a while has to put it back.
 */
#include "platform/art/mesh_builder.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

namespace fl {
namespace {

// Two unit vectors perpendicular to axis and to each other, turning from u to v clockwise
// when seen from the tip of the axis (so rings built on them wind outward).
void Basis(glm::vec3 axis, glm::vec3& u, glm::vec3& v) {
  // The helper must not lie close to the axis, or the cross product shrinks towards zero and its
  // direction becomes unreliable. An axis of +y therefore uses +x, giving u = +z and v = -x.
  const glm::vec3 helper =
      std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
  u = glm::normalize(glm::cross(helper, axis));
  // Needs no normalizing: u and the axis are perpendicular unit vectors, provided the caller
  // passes a unit axis.
  v = glm::cross(u, axis);
}

}  // namespace

void MeshBuilder::SetPlacement(const glm::mat4& placement) {
  placement_ = placement;
  normalPlacement_ = glm::transpose(glm::inverse(glm::mat3(placement)));
  // A negative determinant means the placement reflects, as a scale of (1, 1, -1) does with its
  // determinant of -1; Triangle reads this flag to keep faces outward.
  mirrored_ = glm::determinant(glm::mat3(placement)) < 0.0f;
}

void MeshBuilder::Corner(glm::vec3 position, glm::vec3 normal, glm::vec4 color) {
  // The index is taken before the vertex is appended, so it points at the new one. Corners are
  // never shared between triangles, which lets each face keep its own normal.
  mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size()));
  Vertex vertex;
  vertex.position = position;
  vertex.normal = normal;
  vertex.color = color;
  mesh_.vertices.push_back(vertex);
}

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  glm::vec3 pa = glm::vec3(placement_ * glm::vec4(a, 1.0f));
  glm::vec3 pb = glm::vec3(placement_ * glm::vec4(b, 1.0f));
  glm::vec3 pc = glm::vec3(placement_ * glm::vec4(c, 1.0f));
  // A mirroring placement would turn the triangle inside out.
  if (mirrored_) std::swap(pb, pc);
  const glm::vec3 cross = glm::cross(pb - pa, pc - pa);
  const float length = glm::length(cross);
  // The length is twice the triangle's area. Writing the test as a negation also drops corners
  // holding NaN, which a plain `length <= 1e-12f` would let through.
  if (!(length > 1e-12f)) return;  // degenerate: nothing to see, and no normal to give it
  const glm::vec3 normal = cross / length;
  Corner(pa, normal, color);
  Corner(pb, normal, color);
  Corner(pc, normal, color);
}

// Corners go round the edge in order and the split runs from a to c. If two neighbouring corners
// coincide, the half that collapses is dropped by Triangle and the other remains.
void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
  Triangle(a, b, c, color);
  Triangle(a, c, d, color);
}

void MeshBuilder::Box(glm::vec3 center, glm::vec3 size, glm::vec4 color) {
  const glm::vec3 h = size * 0.5f;
  // Takes signs of -1 or 1 and returns that corner of the box.
  auto p = [&](float x, float y, float z) { return center + glm::vec3(x * h.x, y * h.y, z * h.z); };
  Quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), color);  // back (-z)
  Quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), color);      // front (+z)
  Quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), color);  // left (-x)
  Quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), color);      // right (+x)
  Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), color);      // top
  Quad(p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), color);  // bottom
}

void MeshBuilder::Frustum(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
                          glm::vec4 color) {
  Tube(from, to, fromRadius, toRadius, sides, color, true);
}

void MeshBuilder::OpenTube(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius,
                           int sides, glm::vec4 color) {
  Tube(from, to, fromRadius, toRadius, sides, color, false);
}

void MeshBuilder::Tube(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
                       glm::vec4 color, bool closed) {
  const glm::vec3 span = to - from;
  // Without length there is no axis to normalize, and fewer than three sides enclose nothing, so
  // no geometry is added.
  if (glm::length(span) <= 0.0f || sides < 3) return;
  const glm::vec3 axis = glm::normalize(span);
  glm::vec3 u, v;
  Basis(axis, u, v);
  auto ring = [&](glm::vec3 center, float radius, int i) {
    // Step i = sides comes back to the start of the ring, closing the wall. With 4 sides the
    // corners sit at 0, 90, 180 and 270 degrees.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    return center + radius * (std::cos(angle) * u + std::sin(angle) * v);
  };
  for (int i = 0; i < sides; ++i) {
    const glm::vec3 a0 = ring(from, fromRadius, i), a1 = ring(from, fromRadius, i + 1);
    const glm::vec3 b0 = ring(to, toRadius, i), b1 = ring(to, toRadius, i + 1);
    if (toRadius > 0.0f) {
      Quad(a0, b0, b1, a1, color);
      if (closed) Triangle(to, b1, b0, color);
      // An open tube shows its inside, so the same wall is added again with the opposite winding.
      if (!closed) Quad(a1, b1, b0, a0, color);
    } else {
      // With no radius at the far end, the wall narrows to a point: one triangle per side, and no
      // cap is needed there.
      Triangle(a0, to, a1, color);
      if (!closed) Triangle(a1, to, a0, color);
    }
    if (closed && fromRadius > 0.0f) Triangle(from, a0, a1, color);
  }
}

void MeshBuilder::EllipsoidBand(glm::vec3 center, glm::vec3 radii, int segments, int rings,
                                int firstRing, glm::vec4 color) {
  auto point = [&](int ring, int segment) {
    // Ring 0 is the bottom pole and ring `rings` the top one; with 4 rings the latitudes are -90,
    // -45, 0, 45 and 90 degrees.
    const float latitude = glm::pi<float>() * (static_cast<float>(ring) / rings - 0.5f);
    const float longitude = glm::two_pi<float>() * static_cast<float>(segment) / segments;
    const glm::vec3 unit(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                         std::cos(latitude) * std::sin(longitude));
    return center + unit * radii;
  };
  for (int r = firstRing; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = point(r, s), b = point(r, s + 1);
      const glm::vec3 c = point(r + 1, s + 1), d = point(r + 1, s);
      // At a pole two corners meet (up to rounding): that half is a sliver with no true
      // normal, so it is left out.
      if (r + 1 < rings) Triangle(a, d, c, color);
      if (r > 0) Triangle(a, c, b, color);
    }
  }
}

void MeshBuilder::Sphere(glm::vec3 center, glm::vec3 radii, int segments, int rings,
                         glm::vec4 color) {
  // With a single ring, both halves of each cell would touch a pole and be left out, so two is the
  // least that draws anything. 8 segments and 4 rings give 48 triangles.
  if (segments < 3 || rings < 2) return;
  EllipsoidBand(center, radii, segments, rings, 0, color);
}

void MeshBuilder::Dome(glm::vec3 center, glm::vec3 radii, int segments, int rings,
                       glm::vec4 color) {
  if (segments < 3 || rings < 1) return;
  // Doubling the rings puts the equator exactly at index `rings`, and starting there leaves the
  // upper half: 2 rings give latitudes 0, 45 and 90. The underside stays open.
  EllipsoidBand(center, radii, segments, rings * 2, rings, color);
}

void MeshBuilder::Wedge(glm::vec3 center, glm::vec3 size, float ridge, glm::vec4 color) {
  const glm::vec3 h = size * 0.5f;
  // `ridge` is the fraction of the depth from back to front: a depth of 4 centred on 0 with ridge
  // 0.25 puts it at z = -1. At 0 the back is vertical, at 1 the front is.
  const float ridgeZ = center.z - h.z + size.z * ridge;
  const float bottom = center.y - h.y, top = center.y + h.y;
  const float left = center.x - h.x, right = center.x + h.x;
  const float back = center.z - h.z, front = center.z + h.z;
  const glm::vec3 backL(left, bottom, back), backR(right, bottom, back);
  const glm::vec3 frontL(left, bottom, front), frontR(right, bottom, front);
  const glm::vec3 ridgeL(left, top, ridgeZ), ridgeR(right, top, ridgeZ);
  Quad(frontL, backL, backR, frontR, color);    // bottom
  Quad(backL, ridgeL, ridgeR, backR, color);    // back slope
  Quad(frontR, ridgeR, ridgeL, frontL, color);  // front slope
  Triangle(frontL, ridgeL, backL, color);       // left end
  Triangle(backR, ridgeR, frontR, color);       // right end
}

void MeshBuilder::Polygon(std::span<const glm::vec2> outline, glm::vec4 color) {
  if (outline.size() < 3) return;
  // The fan spreads from the average of the corners, so that point must see every edge directly,
  // as it does in a star or a plus shape; otherwise triangles spill outside the outline.
  glm::vec2 centroid(0.0f);
  for (glm::vec2 p : outline) centroid += p;
  centroid /= static_cast<float>(outline.size());
  const glm::vec3 c(centroid, 0.0f);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec3 a(outline[i], 0.0f), b(outline[(i + 1) % outline.size()], 0.0f);
    // Pick the winding that faces -z whichever way the outline runs.
    if (glm::cross(a - c, b - c).z < 0.0f) {
      Triangle(c, a, b, color);
    } else {
      Triangle(c, b, a, color);
    }
  }
}

void MeshBuilder::ExtrudedPolygon(std::span<const glm::vec2> outline, float depth,
                                  glm::vec4 color) {
  if (outline.size() < 3 || depth <= 0.0f) return;
  Polygon(outline, color);
  const glm::mat4 front = placement_;
  // The far cap: the same fan mirrored through z, moved to z = depth, so it faces +z.
  SetPlacement(front * glm::mat4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, depth, 1));
  Polygon(outline, color);
  // Restored before the walls are added, since they are in the caller's frame, and so that the
  // caller finds its placement unchanged.
  SetPlacement(front);
  float signedArea = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Sums to twice the enclosed area, positive when the outline runs counter-clockwise: the unit
    // square from (0,0) through (1,0) gives 2.
    signedArea += a.x * b.y - b.x * a.y;
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // The walls face outward only for a counter-clockwise outline, so a clockwise one has each
    // edge reversed. One sign for the whole outline also serves its concave corners.
    if (signedArea < 0.0f) std::swap(a, b);
    Quad(glm::vec3(a, 0.0f), glm::vec3(b, 0.0f), glm::vec3(b, depth), glm::vec3(a, depth), color);
  }
}

}  // namespace fl
