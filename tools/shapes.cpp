/*
 * Builds shapes as functions from a point to a signed distance. The combining ones keep copies of
 * the shapes they are given, so a finished shape is a nest of calls that the canvas runs for each
 * pixel. They rely on the sign being negative inside.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fl::tools {

Shape Circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius) {
  return [=](glm::vec2 p) {
    // Measures from a box shrunk by the radius, which is taken off again at the end. With half
    // size 0.2 and radius 0.05, a point 0.25 to the right gives q.x 0.1 and a distance of 0.05.
    const glm::vec2 q = glm::abs(p - centre) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return [=](glm::vec2 p) {
    const glm::vec2 ab = b - a;
    // Clamping to the segment makes the round ends. The two ends must differ, as their squared
    // distance is the divisor.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - radius;
  };
}

Shape Polygon(std::vector<glm::vec2> points) {
  return [points = std::move(points)](glm::vec2 p) {
    float nearest = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 a = points[j];
      const glm::vec2 e = points[i] - a;
      const glm::vec2 w = p - a;
      const float t = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::length(w - e * t));
      // Even-odd crossing of a ray toward +x.
      if ((points[i].y > p.y) != (a.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) {
        inside = !inside;
      }
    }
    return inside ? -nearest : nearest;
  };
}

Shape Star(glm::vec2 centre, float outer, float inner) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = float(i) * std::numbers::pi_v<float> / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    // Points lie 36 degrees apart, outer and inner in turn. The minus sign puts the first at the
    // top, since y runs down.
    points.push_back(centre + r * glm::vec2(std::sin(angle), -std::cos(angle)));
  }
  return Polygon(std::move(points));
}

Shape Union(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
  // Negating a distance swaps inside and outside, so this keeps what is in `from` and not in
  // `cut`.
  return [=](glm::vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape Outline(Shape shape, float halfThickness) {
  return [=](glm::vec2 p) { return std::abs(shape(p)) - halfThickness; };
}

Shape Grow(Shape shape, float by) {
  return [=](glm::vec2 p) { return shape(p) - by; };
}

}  // namespace fl::tools
