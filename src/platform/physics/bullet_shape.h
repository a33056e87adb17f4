#pragma once
// Internal to the physics layer: the Bullet volume of a collider shape.

#include "platform/physics/collider_shape.h"

#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

#include <memory>

namespace fl {

// Every size finite and not negative.
bool IsValidShape(const ColliderShape& shape);

// The volume stretched by `scale` (see ColliderPose), centred on its own origin.
std::unique_ptr<btConvexInternalShape> MakeBulletShape(const ColliderShape& shape, glm::vec3 scale);

// The shape's centre in the collider's local space, before scale.
glm::vec3 ShapeCentre(const ColliderShape& shape);

}  // namespace fl
