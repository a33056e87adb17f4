#pragma once
// The three volume kinds a collider can have, in the collider's local space (before scale).

#include <glm/vec3.hpp>

#include <variant>

namespace fl {

struct BoxShape {
  glm::vec3 centre{0.0f};
  glm::vec3 size{1.0f};  // full edge lengths [Limit: >= 0]
  bool operator==(const BoxShape&) const = default;
};

struct SphereShape {
  glm::vec3 centre{0.0f};
  float radius = 0.5f;  // [Limit: >= 0]
  bool operator==(const SphereShape&) const = default;
};

// Upright along local y; height is the full length including both caps, so a height
// below 2 * radius is a sphere.
struct CapsuleShape {
  glm::vec3 centre{0.0f};
  float radius = 0.5f;  // [Limit: >= 0]
  float height = 2.0f;  // [Limit: >= 0]
  bool operator==(const CapsuleShape&) const = default;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape>;

}  // namespace fl
