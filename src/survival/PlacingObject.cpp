/*
 * Moves a ghost object with the pointer, judges whether the real object may stand there, and
 * settles the placement on release. Each frame EveryFrame follows the pointer first and then
 * either releases or tints, so both judge that frame's position through Placeable. The trigger
 * callbacks feed _CanPlace, FollowPointer feeds _OverField, and the price is compared with the
 * money held in vykreslipenize. Release destroys the ghost whatever the outcome.
 */
#include "survival/PlacingObject.h"

#include <cstdint>

#include "battle/GameController.h"
#include "battle/vykreslipenize.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/input/input.h"
#include "platform/input/input_service.h"
#include "platform/scene_physics/collider.h"
#include "platform/scene_physics/physics.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/sprite_renderer.h"
#include "survival/SurvivalController.h"

namespace {

constexpr float kSweepSpeed = 20.0f;  // degrees per second
constexpr float kSweepHalfAngle = 45.0f;
constexpr float kRayLength = 100.0f;
constexpr float kAboveGround = 0.02f;
const fl::Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const fl::Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

SurvivalController* WaveController() {
  GameController* gc = GameController::_I.get();
  return gc ? gc->_SurvivalController.get() : nullptr;
}

// Objects with these tags do not block a placement; an overlap with an object that has neither
// does.
bool MayOverlap(const fl::SceneObject& o) {
  return o.HasTag("allyheal") || o.HasTag("allybuff");
}

}  // namespace

void PlacingObject::FirstFrame() {
  // The middle of the sweep: Sweep measures its limits from this heading.
  _YStartRotation = object().euler_angles().y;
  // Made by a press still held (a drag from the button): its release places the ghost.
  _PressSeen = fl::Input::PointerHeld() && !fl::Input::PointerReleasedThisFrame();
  // Made by a quick tap that went down and up within this frame: that press was the
  // button's, not the start of the placement.
  _TapOfTheButton = fl::Input::PointerReleasedThisFrame();
  FollowPointer();
  Tint();
}

void PlacingObject::EveryFrame() {
  if (_Released) return;
  if (_RandomRotating) Sweep(fl::Time::Delta());
  // After a quick tap on the button its press is ignored here, so that its release cannot place
  // the ghost.
  if (fl::Input::PointerPressedThisFrame() && !_TapOfTheButton) _PressSeen = true;
  // The flag masks one frame only; the next press counts as the start of the placement.
  _TapOfTheButton = false;
  FollowPointer();
  if (fl::Input::PointerReleasedThisFrame() && _PressSeen) {
    Release();
    return;
  }
  Tint();
}

// Phase 0 turns one way at 20 degrees a second until the heading is more than 45 degrees past the
// start, phase 1 turns back until it is more than 45 degrees before it. From a start of 90 the
// heading swings between about 45 and 135, each pass taking about 4.5 seconds.
void PlacingObject::Sweep(float dt) {
  fl::SceneObject& self = object();
  if (_RotatingPhase == 0) {
    self.Rotate(fl::kUp, kSweepSpeed * dt, fl::Space::kSelf);
    if (self.euler_angles().y > _YStartRotation + kSweepHalfAngle) _RotatingPhase = 1;
  } else {
    self.Rotate(fl::kUp, -kSweepSpeed * dt, fl::Space::kSelf);
    if (self.euler_angles().y < _YStartRotation - kSweepHalfAngle) _RotatingPhase = 0;
  }
}

void PlacingObject::FollowPointer() {
  const fl::Vec2 pointer = fl::Input::PointerPosition();
  // Cleared first, so that each early return below leaves the pointer counted as off the field.
  _OverField = false;
  if (world().Service<fl::InputService>().PointerBlocked(pointer)) return;
  const auto ray = fl::Physics::RayFromCamera(pointer);
  if (!ray) return;
  const auto hit = fl::Physics::RayCast(ray->origin, ray->direction, kRayLength,
                                        static_cast<std::uint32_t>(_HitLayerMask));
  if (!hit) return;  // off the ground: the ghost stays where it was
  _OverField = true;
  // Only x and z come from the hit. The height is the offset plus 0.02, whatever the height of the
  // point that was hit.
  object().set_position(
      {hit->point.x + _Offset.x, _Offset.y + kAboveGround, hit->point.z + _Offset.z});
}

// All four conditions must hold. Money equal to the price is enough: 50 buys an object that costs
// 50, 49 does not.
bool PlacingObject::Placeable() const {
  return _CanPlace && _OverField && object().position().x < kFieldEdgeX &&
         vykreslipenize::penize >= _PlaceCost;
}

void PlacingObject::Release() {
  // Set so that a further frame before the ghost is gone cannot place or charge a second time.
  _Released = true;
  SurvivalController* sc = WaveController();
  // Judged where the finger left the screen: off the ground or over the interface is no
  // place at all, whatever the ghost last showed.
  if (Placeable()) {
    fl::Spawn(_PlaceObject, object().position(), object().rotation());
    if (sc) sc->PlayUnitPlaceSound();
    vykreslipenize::penize = fl::SaturatingSub(vykreslipenize::penize, _PlaceCost);
    vykreslipenize::_UpdateMoney = true;
  } else if (sc) {
    sc->PlayUnitPlaceFailedSound();
  }
  // Done after a failed placement too, or the player would be left without camera controls.
  if (sc) sc->SetCamControlsActive(true);
  world().Destroy(&object());
}

// A marker, when set, takes the colour alone and the models keep theirs.
void PlacingObject::Tint() {
  const fl::Vec4 colour = Placeable() ? kGreen : kRed;
  if (_PlacingMarker) {
    _PlacingMarker->color = colour;
    return;
  }
  for (const fl::Ref<fl::ModelRenderer>& r : _Materials) {
    if (r) r->tint = colour;
  }
}

void PlacingObject::Overlapped(const fl::Collider& other) {
  if (!MayOverlap(other.object())) _CanPlace = false;
}
void PlacingObject::TriggerEnter(fl::Collider& other) {
  Overlapped(other);
}
// Repeats the check while an overlap lasts, because TriggerExit sets _CanPlace back to true even
// if another blocking collider is still inside.
void PlacingObject::TriggerStay(fl::Collider& other) {
  Overlapped(other);
}
void PlacingObject::TriggerExit(fl::Collider&) {
  _CanPlace = true;
}

void PlacingObject::Register(fl::TypeTable& table) {
  table.Type<PlacingObject>("PlacingObject")
      .Field("_Offset", &PlacingObject::_Offset)
      .Field("_HitLayerMask", &PlacingObject::_HitLayerMask)
      .Field("_RandomRotating", &PlacingObject::_RandomRotating)
      .Field("_Materials", &PlacingObject::_Materials)
      .Field("_PlacingMarker", &PlacingObject::_PlacingMarker)
      .Field("_PlaceCost", &PlacingObject::_PlaceCost)
      .Field("_PlaceObject", &PlacingObject::_PlaceObject);
}
