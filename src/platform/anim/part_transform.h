#pragma once
// Local transform of one part of a model, and transforms by part name, as a model's parts
// rest when an animator binds to it.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>

namespace fl {

struct PartTransform {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

using NamedPose = std::map<std::string, PartTransform, std::less<>>;

// Linear blend of position and scale, spherical blend of rotation; t = 0 gives a, 1 gives b.
PartTransform Mix(const PartTransform& a, const PartTransform& b, float t);

// Rotation from Euler angles in degrees, applied z, then x, then y.
glm::quat RotationFromEulerDegrees(const glm::vec3& degrees);

}  // namespace fl
