/*
 * Turns a collider's local shape and pose into one world-space volume with the scale already
 * applied. The two validity checks come first, because placement tests nothing itself. Placement
 * then picks the Size overload for the shape held, which sets the kind and extents, and adds axes
 * and centre from the pose.
 */
#include "platform/physics/world_volume.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

// Degenerate volumes break the ray queries; a flat trigger stays a very thin one.
constexpr float kMinExtent = 1e-4f;

bool IsFinitePoint(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsSize(float value) {
  return std::isfinite(value) && value >= 0.0f;
}
float Clamped(float value) {
  return std::max(value, kMinExtent);
}

void Size(const BoxShape& box, glm::vec3 scale, WorldVolume& volume) {
  volume.kind = WorldVolume::Kind::kBox;
  volume.half_extents = glm::max(box.size * scale * 0.5f, glm::vec3(kMinExtent));
}

// The largest scale axis wins, so the result stays a sphere: radius 1 under scale (1, 2, 3)
// becomes 3.
void Size(const SphereShape& sphere, glm::vec3 scale, WorldVolume& volume) {
  volume.kind = WorldVolume::Kind::kSphere;
  volume.radius = Clamped(sphere.radius * std::max({scale.x, scale.y, scale.z}));
}

void Size(const CapsuleShape& capsule, glm::vec3 scale, WorldVolume& volume) {
  volume.kind = WorldVolume::Kind::kCapsule;
  volume.radius = Clamped(capsule.radius * std::max(scale.x, scale.z));
  // Height includes both caps: height 2 and radius 0.5 unscaled leave a half length of 0.5. A
  // height below the diameter gives 0, a plain sphere.
  volume.half_length = std::max(0.0f, capsule.height * scale.y - 2.0f * volume.radius) * 0.5f;
}

}  // namespace

bool IsValidShape(const ColliderShape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    return IsFinitePoint(box->centre) && IsSize(box->size.x) && IsSize(box->size.y) &&
           IsSize(box->size.z);
  }
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
    return IsFinitePoint(sphere->centre) && IsSize(sphere->radius);
  }
  const auto& capsule = std::get<CapsuleShape>(shape);
  return IsFinitePoint(capsule.centre) && IsSize(capsule.radius) && IsSize(capsule.height);
}

bool IsValidPose(const ColliderPose& pose) {
  const glm::quat& r = pose.rotation;
  const bool rotation_finite =
      std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && std::isfinite(r.w);
  // The dot product is the squared length, so rotations of length 1e-6 or less are refused before
  // PlaceVolume normalizes. Zero or negative scale passes.
  return IsFinitePoint(pose.position) && IsFinitePoint(pose.scale) && rotation_finite &&
         glm::dot(r, r) > 1e-12f;
}

WorldVolume PlaceVolume(const ColliderShape& shape, const ColliderPose& pose) {
  WorldVolume volume;
  std::visit([&](const auto& s) { Size(s, glm::abs(pose.scale), volume); }, shape);
  const glm::quat rotation = glm::normalize(pose.rotation);
  volume.axes = glm::mat3_cast(rotation);
  const glm::vec3 centre = std::visit([](const auto& s) { return s.centre; }, shape);
  // The signed scale is used here, unlike for sizes, so a negative scale mirrors the centre
  // offset.
  volume.centre = pose.position + rotation * (centre * pose.scale);
  return volume;
}

}  // namespace fl
