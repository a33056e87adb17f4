#pragma once
// Signed distances of simple shapes for PictureCanvas (negative inside), and ways to combine
// them.

#include "picture_canvas.h"

#include <vector>

namespace fl::tools {

Shape Circle(glm::vec2 centre, float radius);
// An axis-aligned box with corners rounded by `radius`.
Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius);
// A line of this thickness with round ends.
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
// A closed polygon of any winding, convex or not.
Shape Polygon(std::vector<glm::vec2> points);
// A five-pointed star with its top point up.
Shape Star(glm::vec2 centre, float outer, float inner);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// The band of this half-thickness along the shape's edge.
Shape Outline(Shape shape, float halfThickness);
// The shape grown outward by `by`.
Shape Grow(Shape shape, float by);

}  // namespace fl::tools
