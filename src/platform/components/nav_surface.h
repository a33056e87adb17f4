#pragma once
// Marks its object as walkable ground for the mesh built when the scene has loaded: the top
// face of a box of `size` centred on the object, and/or a terrain strip `strip` = [width along
// x, length along z] like the battlefield's ground. Both follow the object's pose, so a turned
// box makes a ramp.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace fl {

class TypeTable;
class WalkableGeometry;

class NavSurface : public Behaviour {
 public:
  static void Register(TypeTable& table);

  void set_size(Vec3 size) { size_ = size; }
  void set_strip(Vec2 strip) { strip_ = strip; }

  void BecameActive() override;

  // Adds this surface's triangles in world space.
  void AddTo(WalkableGeometry& geometry) const;

 private:
  void AddBoxTop(WalkableGeometry& geometry) const;
  void AddStrip(WalkableGeometry& geometry) const;

  Vec3 size_{0.0f};
  Vec2 strip_{0.0f};
  int strip_seed_ = 1;
};

}  // namespace fl
