#pragma once
// A press that calls an operation by name on a target object: the first behaviour there whose
// registered type has that operation. While held it tints the image on its object.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace fl {

class TypeTable;

class UiButton : public Behaviour {
 public:
  static void Register(TypeTable& table);

  bool interactable = true;
  Ref<SceneObject> target;
  std::string operation;
  Vec4 normalColor{1.0f};
  Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Responds to taps: its own flag and every canvas group above agree.
  bool Responsive() const;
  // Multiplies the image's colour.
  Vec4 Tint() const;

  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void PointerClick(const PointerEvent& event) override;
  void Disabled() override { held_ = false; }

 private:
  bool held_ = false;
};

}  // namespace fl
