#pragma once
// Internal to the physics layer: the Bullet counterpart of a placed volume, for ray casts.

#include "platform/physics/world_volume.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace fl {

std::unique_ptr<btConvexInternalShape> MakeBulletShape(const WorldVolume& volume);
btTransform BulletTransform(const WorldVolume& volume);

}  // namespace fl
