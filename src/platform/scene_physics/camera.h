#pragma once
// A camera on a scene object: it stands at the object and looks along the object's +z.
// Cameras draw in order of depth, each over the picture of those before.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/camera_math.h"
#include "platform/render/camera_view.h"

#include <string>

namespace fl {

class Camera final : public Behaviour {
 public:
  float field_of_view = 60.0f;     // vertical, degrees
  float near_clip = 0.3f;          // [Units: wu] [Limit: > 0]
  float far_clip = 1000.0f;        // [Units: wu] [Limit: > near_clip]
  std::string background = "sky";  // "sky", "color" or "depth"
  Vec4 clear_color{0.55f, 0.7f, 0.85f, 1.0f};
  Vec3 sky_top{0.38f, 0.58f, 0.82f};
  Vec3 sky_bottom{0.82f, 0.86f, 0.84f};
  Vec3 fog_color{0.78f, 0.82f, 0.84f};
  float fog_start = 0.0f;  // [Units: wu] fog_end <= fog_start = no fog
  float fog_end = 0.0f;
  Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as shares of the screen
  int layer_mask = -1;                    // bit n draws layer n
  float depth = 0.0f;                     // lower draws first

  CameraView View() const;
  // The ray from the near plane through a point in screen pixels (origin bottom-left).
  Ray ScreenRay(Vec2 screen_point) const;

  // The camera of the active object tagged "MainCamera", or null.
  static Camera* Main(const World& world);
};

}  // namespace fl
