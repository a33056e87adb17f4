#pragma once
// On the battle camera: a one-finger drag scrolls the focus along its z axis, with inertia
// once the finger lifts; two fingers pinch the field of view; after every frame the focus is
// kept between the two ends of the field.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"

namespace fl {
class Camera;
}

class CamDragScript : public fl::Behaviour {
 public:
  static constexpr float kMinFocusZ = 19.7f;
  static constexpr float kMaxFocusZ = 37.0f;
  static constexpr float kMinFieldOfView = 11.0f;
  static constexpr float kMaxFieldOfView = 30.0f;

  fl::Vec3 mPosDelta{0.0f};   // pointer movement this frame, pixels; z: clamped x movement
  fl::Vec3 TouchStart{0.0f};  // pointer position last frame
  fl::Ref<fl::SceneObject> camGO;
  fl::Ref<fl::Camera> cam;
  fl::Ref<fl::SceneObject> fokus;
  float multiplierChecker = 0.0f;
  fl::Vec3 checkDelta{0.0f};  // pointer movement, sampled at most every 0.1 s
  bool touchwork = true;      // one-finger dragging enabled; a pinch disables it
  bool _CamControlsActive = true;

  void FirstFrame() override;
  void EveryFrame() override;
  void AfterFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void Pinch();
  void OneFingerDrag();
  void ReenableDrag();
  void Glide();
  void MoveFocus(float dz);

  float deltatimer = 0.0f;
  float touchTimer = 0.0f;
  float multiplier = 0.0f;  // inertia speed, pixels per sample
};
