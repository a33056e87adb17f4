/*
 * Turns the component's box or cylinder into a world-space obstacle on the navigation mesh.
 * NavService calls Place when the obstacle joins a built mesh or the mesh is rebuilt, and a new
 * shape places it again.
 */
#include "platform/components/nav_obstacle.h"

#include <algorithm>

#include "platform/components/nav_service.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/nav/nav_world.h"

namespace fl {

void NavObstacle::Register(TypeTable& table) {
  table.Type<NavObstacle>("NavObstacle")
      .Field("cylinder", &NavObstacle::cylinder_)
      .Field("center", &NavObstacle::center_)
      .Field("size", &NavObstacle::size_)
      .Field("radius", &NavObstacle::radius_)
      .Field("height", &NavObstacle::height_);
}

void NavObstacle::BecameActive() {
  world().Service<NavService>().Join(*this);
}

void NavObstacle::Disabled() {
  // Switches the obstacle off but keeps its id and its place in the service's list; enabling joins
  // again, and Place swaps it for one at the current position.
  if (nav_) nav_->SetObstacleEnabled(id_, false);
}

void NavObstacle::Destroyed() {
  if (NavService* service = world().FindService<NavService>()) service->Leave(*this);
  Remove();
}

void NavObstacle::set_box(Vec3 size) {
  cylinder_ = false;
  size_ = size;
  Reshape();
}

void NavObstacle::set_cylinder(float radius, float height) {
  cylinder_ = true;
  radius_ = radius;
  height_ = height;
  Reshape();
}

void NavObstacle::Reshape() {
  // While disabled, the new shape is just stored and is used at the next Place.
  if (nav_ && running()) Place(*nav_);
}

void NavObstacle::Place(NavWorld& nav) {
  Remove();
  const SceneObject& o = object();
  const Vec3 scale = o.lossy_scale();
  const Vec3 centre = o.TransformPoint(center_);
  NavResult<NavObstacleId> added;
  if (cylinder_) {
    // The larger horizontal scale wins, as the cylinder must stay round: radius 0.5 with scale (2,
    // 1, 3) gives 1.5.
    const float r = radius_ * std::max(std::abs(scale.x), std::abs(scale.z));
    const float h = height_ * std::abs(scale.y);
    // The cylinder is given by its base: a centre at y 1 with height 2 starts at y 0.
    added = nav.AddObstacle(NavCylinder{centre - Vec3(0.0f, h * 0.5f, 0.0f), r, h});
  } else {
    // The box takes half extents, so size (2, 1, 4) at scale 1 gives (1, 0.5, 2). The absolute
    // value covers mirrored scales, and yaw is the one rotation passed on.
    added = nav.AddObstacle(NavBox{centre, glm::abs(size_ * scale) * 0.5f, o.euler_angles().y});
  }
  if (!added.ok()) {
    log::Warning("navigation: obstacle on \"{}\" not carved: {}", o.Path(), ToString(added.status));
    return;
  }
  nav_ = &nav;
  id_ = added.value;
}

void NavObstacle::Remove() {
  if (nav_) nav_->RemoveObstacle(id_);
  Forget();
}

void NavObstacle::Forget() {
  nav_ = nullptr;
  id_ = NavObstacleId::kNone;
}

}  // namespace fl
