/*
 * Moves the camera's focus along its z axis by dragging and zooms by pinching. Each frame handles
 * the pinch first, then the drag or the wait after a pinch, and finally the glide, which runs on
 * the speed the drag left in multiplier. AfterFrame then limits the focus, after these moves are
 * done.
 */
#include "battle_ui/CamDragScript.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/gamecontrols.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/scene_physics/camera.h"

namespace {
constexpr float kSamplePeriod = 0.1f;
constexpr float kMaxDragStep = 100.0f;           // pixels per frame; a bigger jump counts as this
constexpr float kDragPerPixel = 1.0f / 3750.0f;  // world units per pixel per degree of view
constexpr float kMaxInertia = 150.0f;
constexpr float kInertiaSpeed = 0.25f;
constexpr float kInertiaDecay = -2.0f;
constexpr float kInertiaStop = 0.3f;
constexpr float kReenableDelay = 0.08f;

fl::Vec3 Pointer() {
  return fl::Vec3(fl::Input::PointerPosition(), 0.0f);
}
}  // namespace

void CamDragScript::FirstFrame() {
  fl::Input::SetMultiTouch(true);
  camGO = &object();
  cam = object().Get<fl::Camera>();
  fokus = world().FindWithTag("FocusTag");
}

void CamDragScript::EveryFrame() {
  if (!_CamControlsActive || gamecontrols::paused) return;
  Pinch();
  deltatimer += fl::Time::Delta();
  if (touchwork) {
    if (fl::Input::TouchCount() == 1) OneFingerDrag();
    // A second finger ends the drag, so the remaining finger of a pinch cannot pull the view at
    // once; ReenableDrag decides when it may.
    if (fl::Input::TouchCount() >= 2) touchwork = false;
  }
  if (!touchwork) ReenableDrag();
  Glide();
}

void CamDragScript::Pinch() {
  const auto& touches = fl::Input::Touches();
  if (touches.size() != 2 || !cam) return;
  const fl::Vec2 a = touches[0].position;
  const fl::Vec2 b = touches[1].position;
  const float before = glm::distance(a - touches[0].delta, b - touches[1].delta);
  const float now = glm::distance(a, b);
  // Spreading the fingers narrows the view: from 200 to 260 pixels apart at a delta of 0.02 takes
  // off 1.2 degrees.
  cam->field_of_view += (before - now) * fl::Time::Delta();
  cam->field_of_view = std::clamp(cam->field_of_view, kMinFieldOfView, kMaxFieldOfView);
}

void CamDragScript::OneFingerDrag() {
  if (fl::Input::PointerPressedThisFrame()) {
    TouchStart = Pointer();
    multiplier = 0.0f;
  }
  if (!fl::Input::PointerHeld()) return;
  multiplier = 0.0f;
  mPosDelta = Pointer() - TouchStart;
  // The glide speed is a sample renewed after more than 0.1 seconds, not each frame's movement.
  if (deltatimer > kSamplePeriod) {
    checkDelta = mPosDelta;
    deltatimer = 0.0f;
  }
  multiplier = checkDelta.x;
  mPosDelta.z = std::clamp(mPosDelta.x, -kMaxDragStep, kMaxDragStep);
  const float fov = cam ? cam->field_of_view : kMaxFieldOfView;
  // Scaling by the field of view slows the drag when zoomed in: 50 pixels at 60 degrees move 0.8
  // units.
  MoveFocus(fov * kDragPerPixel * mPosDelta.z);
  TouchStart = Pointer();
  mPosDelta = fl::Vec3(0.0f);
}

void CamDragScript::ReenableDrag() {
  const int count = fl::Input::TouchCount();
  if (count <= 1) {
    touchTimer += fl::Time::Delta();
    if (touchTimer > kReenableDelay) {
      // The drag restarts from where the finger is now, otherwise the focus would jump by the
      // distance covered during the wait.
      TouchStart = Pointer();
      mPosDelta.z = 0.0f;
      touchTimer = 0.0f;
      multiplier = 0.0f;
      touchwork = true;
    }
  }
  if (count >= 2) touchTimer = 0.0f;
  if (count == 0) {
    touchwork = true;
    touchTimer = 0.0f;
  }
}

void CamDragScript::Glide() {
  const float dt = fl::Time::Delta();
  multiplier = std::clamp(multiplier, -kMaxInertia, kMaxInertia);
  if (multiplier > 0.0f) {
    MoveFocus(multiplier * kInertiaSpeed * dt);
    // The speed shrinks in proportion to itself: at a delta of 0.02, 100 moves the focus 0.5 and
    // drops to 96. It would only creep towards zero, hence the cut-off below 0.3.
    multiplier += multiplier * kInertiaDecay * dt;
  }
  if (multiplier < 0.0f) {
    MoveFocus(multiplier * kInertiaSpeed * dt);
    multiplier += multiplier * kInertiaDecay * dt;
  }
  if (multiplier > -kInertiaStop && multiplier < kInertiaStop) multiplier = 0.0f;
}

void CamDragScript::MoveFocus(float dz) {
  if (fokus) fokus->Translate(fl::Vec3(0.0f, 0.0f, dz), fl::Space::kSelf);
}

void CamDragScript::AfterFrame() {
  if (!fokus) return;
  fl::Vec3 p = fokus->position();
  // The limit is on world z, while MoveFocus shifts along the object's own axis. It holds during a
  // pause too.
  p.z = std::clamp(p.z, kMinFocusZ, kMaxFocusZ);
  fokus->set_position(p);
}

void CamDragScript::Register(fl::TypeTable& table) {
  table.Type<CamDragScript>("CamDragScript")
      .Field("multiplierChecker", &CamDragScript::multiplierChecker)
      .Field("touchwork", &CamDragScript::touchwork)
      .Field("_CamControlsActive", &CamDragScript::_CamControlsActive);
}
