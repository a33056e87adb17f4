/*
 * Answers whether two placed volumes overlap. VolumesOverlap orders the pair by kind and picks a
 * test: box pairs use separating axes, while the others reduce a sphere to its centre and a
 * capsule to its axis segment, then compare a squared distance with the squared reach. Working
 * with squares avoids square roots.
 */
#include "platform/physics/volume_overlap.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fl {
namespace {

using Kind = WorldVolume::Kind;

struct Segment {
  glm::vec3 from;
  glm::vec3 to;
};

// The segment joins the cap centres; the capsule is everything within `radius` of it. A
// half_length of 0 gives a single point, which the distance functions have to handle.
Segment AxisOf(const WorldVolume& capsule) {
  const glm::vec3 half = capsule.axes[1] * capsule.half_length;
  return {capsule.centre - half, capsule.centre + half};
}

float SquaredDistanceToSegment(glm::vec3 point, const Segment& segment) {
  const glm::vec3 along = segment.to - segment.from;
  const float length2 = glm::dot(along, along);
  // The clamp keeps the nearest point on the segment: from (0,0,0) to (4,0,0), the point (6,1,0)
  // gives t = 24/16, cut to 1, and a squared distance of 4 + 1 = 5.
  const float t = length2 > 0.0f
                      ? std::clamp(glm::dot(point - segment.from, along) / length2, 0.0f, 1.0f)
                      : 0.0f;
  const glm::vec3 gap = point - (segment.from + along * t);
  return glm::dot(gap, gap);
}

// Closest points of two segments (after Ericson, Real-Time Collision Detection 5.1.9).
float SquaredSegmentDistance(const Segment& p, const Segment& q) {
  const glm::vec3 d1 = p.to - p.from;
  const glm::vec3 d2 = q.to - q.from;
  const glm::vec3 r = p.from - q.from;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  constexpr float kTiny = 1e-12f;
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e <= kTiny) {
    // Both are points.
  } else if (a <= kTiny) {
    // Here e is above kTiny, since the case of two points was taken first, so the division is
    // sound.
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments make denom about 0. Any s would then do as a start, so 0 is used and t
      // is derived from it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // If the best t falls outside the segment, it is fixed to that end and s is solved again for
      // it. For p (0,0,0)-(2,0,0) and q (3,1,0)-(3,5,0), s is cut from 1.5 to 1, t = -0.25 becomes
      // 0, s stays 1, and the result is 2.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const glm::vec3 gap = (p.from + d1 * s) - (q.from + d2 * t);
  return glm::dot(gap, gap);
}

float SquaredDistanceToBox(glm::vec3 point, const WorldVolume& box) {
  // The axes are orthonormal, so the transpose undoes the rotation. Each coordinate then counts
  // only by how far it passes its half extent: local (3,0,-2) against extents of 1 leaves (2,0,1),
  // or 5. Points inside give 0.
  const glm::vec3 local = glm::transpose(box.axes) * (point - box.centre);
  const glm::vec3 outside = glm::max(glm::abs(local) - box.half_extents, glm::vec3(0.0f));
  return glm::dot(outside, outside);
}

// The distance from a point moving along a segment to a box is convex in the parameter, so a
// golden-section search finds its minimum.
float SquaredSegmentBoxDistance(const Segment& segment, const WorldVolume& box) {
  auto at = [&](float t) {
    return SquaredDistanceToBox(segment.from + (segment.to - segment.from) * t, box);
  };
  constexpr float kRatio = 0.6180340f;
  float low = 0.0f;
  float high = 1.0f;
  float left = high - kRatio;
  float right = low + kRatio;
  float f_left = at(left);
  float f_right = at(right);
  // The ratio lets each round reuse one of the two inner samples, so it evaluates only one new
  // point. Forty rounds shrink the interval to below 1e-8 of the segment.
  for (int i = 0; i < 40; ++i) {
    if (f_left < f_right) {
      high = right;
      right = left;
      f_right = f_left;
      left = high - kRatio * (high - low);
      f_left = at(left);
    } else {
      low = left;
      left = right;
      f_left = f_right;
      right = low + kRatio * (high - low);
      f_right = at(right);
    }
  }
  // The search samples only inner points, so the two ends are checked separately.
  return std::min({f_left, f_right, at(0.0f), at(1.0f)});
}

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool BoxesOverlap(const WorldVolume& a, const WorldVolume& b) {
  const glm::mat3 rotation = glm::transpose(a.axes) * b.axes;  // b's axes in a's frame
  glm::mat3 abs_rotation;
  constexpr float kParallel = 1e-6f;
  for (int c = 0; c < 3; ++c) {
    // For parallel edges the cross product axis vanishes, and without this padding the edge test
    // below would compare 0 >= 0 and report aligned boxes as separated.
    for (int r = 0; r < 3; ++r) abs_rotation[c][r] = std::abs(rotation[c][r]) + kParallel;
  }
  const glm::vec3 t = glm::transpose(a.axes) * (b.centre - a.centre);
  const glm::vec3& ea = a.half_extents;
  const glm::vec3& eb = b.half_extents;
  // Element (i, j) of the rotation is rotation[j][i] (glm stores columns).
  auto R = [&](int i, int j) { return rotation[j][i]; };
  auto AR = [&](int i, int j) { return abs_rotation[j][i]; };
  // Face axes of a: the boxes are apart if the centre offset reaches a's extent plus b's
  // projection. One such axis settles the answer.
  for (int i = 0; i < 3; ++i) {
    const float rb = eb.x * AR(i, 0) + eb.y * AR(i, 1) + eb.z * AR(i, 2);
    if (std::abs(t[i]) >= ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea.x * AR(0, j) + ea.y * AR(1, j) + ea.z * AR(2, j);
    const float tj = t.x * R(0, j) + t.y * R(1, j) + t.z * R(2, j);
    if (std::abs(tj) >= ra + eb[j]) return false;
  }
  // The nine edge pair axes. A box has no extent along its own edge, so only its other two extents
  // count. The axes are not unit length, but both sides scale alike.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * AR(i2, j) + ea[i2] * AR(i1, j);
      const float rb = eb[j1] * AR(i, j2) + eb[j2] * AR(i, j1);
      const float tl = t[i2] * R(i1, j) - t[i1] * R(i2, j);
      if (std::abs(tl) >= ra + rb) return false;
    }
  }
  return true;
}

// Strict, so two spheres of radius 1 with centres 2 apart (4 < 4) do not overlap.
bool Within(float squared_distance, float reach) {
  return squared_distance < reach * reach;
}

}  // namespace

bool VolumesOverlap(const WorldVolume& a, const WorldVolume& b) {
  if (b.kind < a.kind) return VolumesOverlap(b, a);  // box < sphere < capsule from here on
  const float reach = a.radius + b.radius;
  switch (a.kind) {
    case Kind::kBox:
      switch (b.kind) {
        case Kind::kBox:
          return BoxesOverlap(a, b);
        case Kind::kSphere:
          return Within(SquaredDistanceToBox(b.centre, a), b.radius);
        case Kind::kCapsule:
          return Within(SquaredSegmentBoxDistance(AxisOf(b), a), b.radius);
      }
      break;
    case Kind::kSphere:
      if (b.kind == Kind::kSphere) {
        const glm::vec3 gap = a.centre - b.centre;
        return Within(glm::dot(gap, gap), reach);
      }
      // The swap above leaves only a capsule for b here.
      return Within(SquaredDistanceToSegment(a.centre, AxisOf(b)), reach);
    case Kind::kCapsule:
      return Within(SquaredSegmentDistance(AxisOf(a), AxisOf(b)), reach);
  }
  return false;
}

}  // namespace fl
