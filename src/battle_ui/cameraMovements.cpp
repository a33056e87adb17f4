/*
 * On each update the object is moved along its axes, then raised or lowered, then turned, and last
 * the field of view of a camera on the same object is changed. The key and mouse movement is
 * scaled by the frame time, so the speeds are per second.
 */
#include "battle_ui/cameraMovements.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene_physics/camera.h"

namespace {
constexpr float kClimbShare = 0.2f;  // climbing runs at a fifth of the key speed
constexpr float kZoomPerWheel = -20.0f;
}  // namespace

void cameraMovements::EveryFrame() {
  const float dt = fl::Time::Delta();
  fl::SceneObject& self = object();
  self.Translate(fl::Vec3(0.0f, 0.0f, fl::Input::Axis("Vertical") * speedKey * dt));
  self.Translate(fl::Vec3(fl::Input::Axis("Horizontal") * speedKey * dt, 0.0f, 0.0f));
  const float climb = speedKey * dt * kClimbShare;
  // World space keeps the climb vertical however the camera is tilted; at the default speed it is
  // 50 * 0.2 = 10 units per second. Holding both keys cancels out.
  if (fl::Input::KeyHeld("Space")) self.Translate(fl::Vec3(0.0f, climb, 0.0f), fl::Space::kWorld);
  if (fl::Input::KeyHeld("Left Shift")) {
    self.Translate(fl::Vec3(0.0f, -climb, 0.0f), fl::Space::kWorld);
  }
  fl::Vec3 angles = self.local_euler_angles();
  angles.y += fl::Input::Axis("Mouse X") * speedMouse * dt;
  angles.x -= fl::Input::Axis("Mouse Y") * speedMouse * dt;
  self.set_local_euler_angles(angles);
  if (auto* camera = self.Get<fl::Camera>()) {
    // The wheel value is not scaled by time: a value of 0.1 narrows the view by 2.
    camera->field_of_view += fl::Input::Axis("Mouse ScrollWheel") * kZoomPerWheel;
  }
}

void cameraMovements::Register(fl::TypeTable& table) {
  table.Type<cameraMovements>("cameraMovements")
      .Field("speedKey", &cameraMovements::speedKey)
      .Field("speedMouse", &cameraMovements::speedMouse);
}
