#pragma once
// Vectors and rotations in the game's left-handed frame: x right, y up, z forward.
// Euler angles are degrees, applied z first, then x, then y; reported in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

inline Quat IdentityRotation() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation of `degrees` about `axis` (clockwise when looking along the axis).
Quat AngleAxis(float degrees, Vec3 axis);

Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
// A zero forward gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// Interpolation of rotations; t is clamped to [0, 1].
Quat LerpRotation(Quat a, Quat b, float t);
Quat SlerpRotation(Quat a, Quat b, float t);

// Angle in degrees between two rotations.
float AngleBetween(Quat a, Quat b);

// Keeps an angle in [0, 360).
float WrapDegrees(float degrees);

}  // namespace fl
