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

// Linear blend of position and scale, rotation blended the shorter way round; t = 0 gives a,
// 1 gives b.
PartTransform Mix(const PartTransform& a, const PartTransform& b, float t);

// Rotation blended the shorter way round as a normalised straight line between the two: for
// the steps between keys and the blends of poses it stays within a degree or two of the arc,
// without the arc's trigonometry, which every part of every unit pays each frame.
glm::quat BlendRotation(const glm::quat& a, const glm::quat& b, float t);

// Rotation from Euler angles in degrees, applied z, then x, then y.
glm::quat RotationFromEulerDegrees(const glm::vec3& degrees);

}  // namespace fl
