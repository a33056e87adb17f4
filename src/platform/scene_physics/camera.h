#pragma once
// A camera on a scene object: it stands at the object and looks along the object's +z.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/camera_math.h"
#include "platform/render/camera_view.h"

namespace fl {

class Camera : public Behaviour {
 public:
  float field_of_view = 60.0f;  // vertical, degrees
  float near_clip = 0.3f;       // [Units: wu] [Limit: > 0]
  float far_clip = 1000.0f;     // [Units: wu] [Limit: > near_clip]

  CameraView View() const;
  // The ray from the near plane through a point in screen pixels (origin bottom-left).
  Ray ScreenRay(Vec2 screen_point) const;

  // The camera of the active object tagged "MainCamera", or null.
  static Camera* Main(const World& world);
};

}  // namespace fl
