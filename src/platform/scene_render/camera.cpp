/*
 * Registers the camera's fields, turns them and the object's pose into a view for the renderer,
 * and finds the main camera of a world. View corrects clip distances on the copy only, so the
 * fields keep what was set.
 */
#include "platform/scene_render/camera.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {

void Camera::Register(TypeTable& table) {
  table.Type<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("background", &Camera::background)
      .Field("clearColor", &Camera::clearColor)
      .Field("skyTop", &Camera::skyTop)
      .Field("skyBottom", &Camera::skyBottom)
      .Field("fogColor", &Camera::fogColor)
      .Field("fogStart", &Camera::fogStart)
      .Field("fogEnd", &Camera::fogEnd)
      .Field("viewport", &Camera::viewport)
      .Field("layerMask", &Camera::layerMask)
      .Field("depth", &Camera::depth);
}

CameraView Camera::View() const {
  CameraView view;
  view.position = object().position();
  view.rotation = object().rotation();
  view.verticalFovDegrees = fieldOfView;
  // Keeps the near plane above zero and the far plane beyond it: nearClip 0 and farClip 0 become
  // 0.01 and 1.01.
  view.nearPlane = nearClip > 0.0f ? nearClip : 0.01f;
  view.farPlane = farClip > view.nearPlane ? farClip : view.nearPlane + 1.0f;
  view.viewport = viewport;
  view.layerMask = static_cast<std::uint32_t>(layerMask);
  // Any other string, a misspelt one included, falls back to the sky gradient.
  view.background = background == "color"   ? CameraBackground::kClearColor
                    : background == "depth" ? CameraBackground::kDepthOnly
                                            : CameraBackground::kSkyGradient;
  view.clearColor = clearColor;
  view.skyTop = skyTop;
  view.skyBottom = skyBottom;
  view.fogColor = fogColor;
  view.fogStart = fogStart;
  view.fogEnd = fogEnd;
  return view;
}

// Tagged objects without a running camera are passed over, so the first one that has it wins.
Camera* Camera::Main(World& world) {
  for (SceneObject* o : world.FindAllWithTag("MainCamera")) {
    if (Camera* c = o->Get<Camera>(); c && c->running()) return c;
  }
  return nullptr;
}

}  // namespace fl
