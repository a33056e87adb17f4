#pragma once
// The placement ghost of a survival unit or building: it follows the finger over the
// ground, shows green where the real object may stand and red where it may not, and on the
// release either places the real object for its price or plays the failure sound.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

namespace fl {
class ModelRenderer;
class SpriteRenderer;
}  // namespace fl

class PlacingObject : public fl::Behaviour {
 public:
  // Ghosts at this x or beyond stand off the side of the field.
  static constexpr float kFieldEdgeX = 12.0f;

  fl::Vec3 _Offset{0.0f};
  int _HitLayerMask = 0;
  bool _RandomRotating = false;
  std::vector<fl::Ref<fl::ModelRenderer>> _Materials;
  fl::Ref<fl::SpriteRenderer> _PlacingMarker;
  int _RotatingPhase = 0;
  float _YStartRotation = 0.0f;
  bool _CanPlace = true;
  int _PlaceCost = 50;
  fl::TemplateRef _PlaceObject;

  void FirstFrame() override;
  void EveryFrame() override;
  void TriggerEnter(fl::Collider& other) override;
  void TriggerStay(fl::Collider& other) override;
  void TriggerExit(fl::Collider& other) override;

  // Whether a release now would place the object.
  bool Placeable() const;

  static void Register(fl::TypeTable& table);

 private:
  void Sweep(float dt);
  void FollowPointer();
  void Release();
  void Tint();
  void Overlapped(const fl::Collider& other);

  // The finger is over the ground of the base, not over the interface.
  bool _OverField = false;
  // The press whose release ends the placement: a tap on the button that made the ghost
  // ends with a release of its own, which must not place it.
  bool _PressSeen = false;
  bool _TapOfTheButton = false;
  bool _Released = false;
};
