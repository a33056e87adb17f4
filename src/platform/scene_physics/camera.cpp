/*
 * Turns a camera component and the pose of its object into the plain CameraView used for drawing
 * and for screen rays. Nothing is cached: every call to View reads the current fields and pose.
 */
#include "platform/scene_physics/camera.h"

#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"

namespace fl {

CameraView Camera::View() const {
  CameraView view;
  view.position = object().position();
  view.rotation = object().rotation();
  view.verticalFovDegrees = field_of_view;
  view.nearPlane = near_clip;
  view.farPlane = far_clip;
  view.viewport = viewport;
  // The default of -1 becomes a mask with all 32 bits set, so every layer is drawn.
  view.layerMask = static_cast<std::uint32_t>(layer_mask);
  // Any unrecognized text falls back to the sky gradient.
  view.background = background == "color"   ? CameraBackground::kClearColor
                    : background == "depth" ? CameraBackground::kDepthOnly
                                            : CameraBackground::kSkyGradient;
  view.clearColor = clear_color;
  view.skyTop = sky_top;
  view.skyBottom = sky_bottom;
  view.fogColor = fog_color;
  view.fogStart = fog_start;
  view.fogEnd = fog_end;
  return view;
}

Ray Camera::ScreenRay(Vec2 screen_point) const {
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  return ScreenToRay(View(), screen_point, screen);
}

Camera* Camera::Main(const World& world) {
  SceneObject* object = world.FindWithTag("MainCamera");
  // Only the one object returned by the tag search is asked for a camera.
  return object ? object->Get<Camera>() : nullptr;
}

}  // namespace fl
