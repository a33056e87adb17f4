/*
 * Draws flat markings as coloured polygons laid on a surface. Each Add function passes one or two
 * outlines to Stamp, which moves the builder into a frame on the surface, adds the polygon and
 * puts the old placement back. Layers of one marking are separated by growing multiples of kLift.
 */
#include "platform/art/insignia.h"

#include "platform/art/palette.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace fl {
namespace {

// Raises a marking off its surface so the two never fight for the same depth.
constexpr float kLift = 0.004f;

class PlacementScope {
 public:
  PlacementScope(MeshBuilder& builder, const glm::mat4& surface, glm::vec3 point, glm::vec3 facing,
                 float lift)
      : builder_(builder), surface_(surface) {
    // The lift is scaled by the length of facing, which is normalized only for the axes: (0, 0.35,
    // 1) is about 1.06 long and lifts 0.0042 instead of 0.004.
    builder.SetPlacement(surface * DecalPlacement(point + facing * lift, facing));
  }
  ~PlacementScope() { builder_.SetPlacement(surface_); }
  PlacementScope(const PlacementScope&) = delete;
  PlacementScope& operator=(const PlacementScope&) = delete;

 private:
  MeshBuilder& builder_;
  // Held by value, since the constructor is given a reference to the builder's own placement,
  // which it then changes.
  glm::mat4 surface_;
};

void Stamp(MeshBuilder& builder, glm::vec3 point, glm::vec3 facing, float lift,
           const std::vector<glm::vec2>& outline, glm::vec4 color) {
  PlacementScope scope(builder, builder.placement(), point, facing, lift);
  builder.Polygon(outline, color);
}

}  // namespace

std::vector<glm::vec2> StarOutline(float radius) {
  std::vector<glm::vec2> outline;
  const float inner = radius * 0.40f;
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
    // Tips and notches alternate every 36 degrees; a radius of 0.05 puts the notches at 0.02.
    const float r = (i % 2 == 0) ? radius : inner;
    outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  return outline;
}

std::vector<glm::vec2> CrossOutline(float reach, float width) {
  const float w = width * 0.5f, r = reach;
  return {{w, w},   {w, r},   {-w, r}, {-w, w}, {-r, w}, {-r, -w},
          {-w, -w}, {-w, -r}, {w, -r}, {w, -w}, {r, -w}, {r, w}};
}

glm::mat4 DecalPlacement(glm::vec3 point, glm::vec3 facing) {
  const glm::vec3 z = -glm::normalize(facing);
  // Switches the up hint when facing is nearly vertical, where the cross product with +y would
  // shrink toward zero. facing itself must not be zero.
  const glm::vec3 hint =
      std::abs(z.y) > 0.9f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 x = glm::normalize(glm::cross(hint, z));
  const glm::vec3 y = glm::cross(z, x);
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(x, 0.0f);
  m[1] = glm::vec4(y, 0.0f);
  m[2] = glm::vec4(z, 0.0f);
  m[3] = glm::vec4(point, 1.0f);
  return m;
}

void AddStar(MeshBuilder& builder, glm::vec3 point, glm::vec3 facing, float radius) {
  Stamp(builder, point, facing, kLift, StarOutline(radius), palette::kWhite);
}

void AddBalkenkreuz(MeshBuilder& builder, glm::vec3 point, glm::vec3 facing, float reach) {
  Stamp(builder, point, facing, kLift, CrossOutline(reach, reach * 0.62f), palette::kWhite);
  Stamp(builder, point, facing, kLift * 2.0f, CrossOutline(reach * 0.80f, reach * 0.30f),
        palette::kBlack);
}

void AddRedCross(MeshBuilder& builder, glm::vec3 point, glm::vec3 facing, float reach) {
  // Half of 2.7 equals 1.35, so this cross fills out to a plain square; its repeated corners give
  // empty triangles, which the builder drops.
  Stamp(builder, point, facing, kLift, CrossOutline(reach * 1.35f, reach * 2.7f), palette::kWhite);
  Stamp(builder, point, facing, kLift * 2.0f, CrossOutline(reach, reach * 0.7f),
        palette::kRedCross);
}

}  // namespace fl
