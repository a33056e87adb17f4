/*
 * Builds the Bullet shape and transform for a volume, kept separate so that the shape carries only
 * size and the transform carries placement.
 */
#include "platform/physics/bullet_shape.h"

#include <algorithm>

namespace fl {
namespace {

// Bullet keeps a box's margin inside its extents; a small box needs a smaller one.
constexpr float kBoxMargin = 0.04f;

}  // namespace

std::unique_ptr<btConvexInternalShape> MakeBulletShape(const WorldVolume& volume) {
  switch (volume.kind) {
    case WorldVolume::Kind::kBox: {
      const glm::vec3 half = volume.half_extents;
      auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
      // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 up it stays 0.04.
      box->setMargin(std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case WorldVolume::Kind::kSphere:
      return std::make_unique<btSphereShape>(volume.radius);
    case WorldVolume::Kind::kCapsule:
      // Bullet's capsule height excludes the round caps.
      return std::make_unique<btCapsuleShape>(volume.radius, 2.0f * volume.half_length);
  }
  return nullptr;
}

btTransform BulletTransform(const WorldVolume& volume) {
  const glm::mat3& m = volume.axes;  // glm: m[column][row]
  // Bullet takes the matrix row by row, so glm's columns are read across.
  const btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2],
                          m[2][2]);
  return btTransform(basis, btVector3(volume.centre.x, volume.centre.y, volume.centre.z));
}

}  // namespace fl
