#include "platform/core/math.h"

#include <cmath>

namespace fl {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

Quat Normalized(Quat q) {
  const float len = std::sqrt(glm::dot(q, q));
  if (len < 1e-12f) return IdentityRotation();
  return q / len;
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
  const float len = glm::length(axis);
  if (len < 1e-12f) return IdentityRotation();
  return glm::angleAxis(degrees * kDegToRad, axis / len);
}

Quat FromEuler(Vec3 degrees) {
  // z is applied first, so it sits rightmost.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

float WrapDegrees(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
  // glm is column-major: m[col][row]. R = Ry * Rx * Rz.
  const float r12 = m[2][1];
  const float sx = glm::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: only y + z (or y - z) is defined; put it all in y.
    z = 0.0f;
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  if (len < 1e-9f) return IdentityRotation();
  const Vec3 f = forward / len;
  Vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f) {
    // Up and forward are parallel: pick any right that is perpendicular.
    right = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
    right = glm::cross(f, right);
  }
  right = glm::normalize(right);
  const Vec3 u = glm::cross(f, right);
  glm::mat3 basis(right, u, f);
  return Normalized(glm::quat_cast(basis));
}

Quat LerpRotation(Quat a, Quat b, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  if (glm::dot(a, b) < 0.0f) b = -b;
  return Normalized(a * (1.0f - t) + b * t);
}

Quat SlerpRotation(Quat a, Quat b, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  return Normalized(glm::slerp(Normalized(a), Normalized(b), t));
}

float AngleBetween(Quat a, Quat b) {
  const float d = std::min(std::abs(glm::dot(Normalized(a), Normalized(b))), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace fl
