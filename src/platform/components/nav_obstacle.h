#pragma once
// Blocks the walkable mesh while enabled (a wreck): agents route around it. The shape is a box
// of `size` or, with `cylinder`, an upright cylinder of `radius` and `height`; both are centred
// on the object plus `center` and scaled with it. Enabling it again carves it where the object
// stands then, so a tank that dies after driving blocks the spot where it died.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/nav/nav_types.h"

namespace fl {

class NavWorld;
class TypeTable;

class NavObstacle : public Behaviour {
 public:
  static void Register(TypeTable& table);

  void BecameActive() override;
  void Disabled() override;
  void Destroyed() override;

  // A carved obstacle is carved again in its new shape.
  void set_box(Vec3 size);
  void set_cylinder(float radius, float height);

  // For the navigation service.
  void Place(NavWorld& nav);
  void Forget();

 private:
  void Remove();
  void Reshape();

  bool cylinder_ = false;
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  NavWorld* nav_ = nullptr;
  NavObstacleId id_ = NavObstacleId::kNone;
};

}  // namespace fl
