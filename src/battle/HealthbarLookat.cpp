/*
 * Finds the camera and orients the bar at creation and on each activation, then turns it again
 * after every frame. Without a tagged camera the bar keeps its rotation.
 */
#include "battle/HealthbarLookat.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

void HealthbarLookat::Created() {
  FaceCamera();
}

void HealthbarLookat::BecameActive() {
  FaceCamera();
}

void HealthbarLookat::AfterFrame() {
  if (cam) object().LookAt(cam->position(), fl::kUp);
}

void HealthbarLookat::FaceCamera() {
  cam = world().FindWithTag("MainCamera");
  if (!cam) return;
  const fl::Quat view = cam->rotation();
  // Uses the camera's orientation instead of its position, so bars in different places get the
  // same facing here.
  object().LookAt(object().position() + view * -fl::kForward, view * -fl::kUp);
}

void HealthbarLookat::Register(fl::TypeTable& table) {
  table.Type<HealthbarLookat>("HealthbarLookat").Field("cam", &HealthbarLookat::cam);
}
