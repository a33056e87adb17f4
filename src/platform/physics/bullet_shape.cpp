#include "platform/physics/bullet_shape.h"

#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

// Degenerate volumes break the distance queries; a flat trigger stays a very thin one.
constexpr float kMinExtent = 1e-4f;
// Bullet keeps a box's margin inside its extents; a small box needs a smaller one.
constexpr float kBoxMargin = 0.04f;

bool IsFinite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsSize(float value) {
  return std::isfinite(value) && value >= 0.0f;
}
float Clamped(float value) {
  return std::max(value, kMinExtent);
}

std::unique_ptr<btConvexInternalShape> MakeBox(const BoxShape& box, glm::vec3 scale) {
  const glm::vec3 half = glm::max(box.size * scale * 0.5f, glm::vec3(kMinExtent));
  auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  const float margin = std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z}));
  shape->setMargin(margin);  // keeps the outer extents, moves the margin inside them
  return shape;
}

std::unique_ptr<btConvexInternalShape> MakeSphere(const SphereShape& sphere, glm::vec3 scale) {
  const float largest = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(Clamped(sphere.radius * largest));
}

std::unique_ptr<btConvexInternalShape> MakeCapsule(const CapsuleShape& capsule, glm::vec3 scale) {
  const float radius = Clamped(capsule.radius * std::max(scale.x, scale.z));
  const float length = std::max(0.0f, capsule.height * scale.y - 2.0f * radius);
  return std::make_unique<btCapsuleShape>(radius, length);
}

}  // namespace

bool IsValidShape(const ColliderShape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    return IsFinite(box->centre) && IsSize(box->size.x) && IsSize(box->size.y) &&
           IsSize(box->size.z);
  }
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
    return IsFinite(sphere->centre) && IsSize(sphere->radius);
  }
  const auto& capsule = std::get<CapsuleShape>(shape);
  return IsFinite(capsule.centre) && IsSize(capsule.radius) && IsSize(capsule.height);
}

std::unique_ptr<btConvexInternalShape> MakeBulletShape(const ColliderShape& shape,
                                                       glm::vec3 scale) {
  const glm::vec3 size = glm::abs(scale);
  if (const auto* box = std::get_if<BoxShape>(&shape)) return MakeBox(*box, size);
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) return MakeSphere(*sphere, size);
  return MakeCapsule(std::get<CapsuleShape>(shape), size);
}

glm::vec3 ShapeCentre(const ColliderShape& shape) {
  return std::visit([](const auto& s) { return s.centre; }, shape);
}

}  // namespace fl
