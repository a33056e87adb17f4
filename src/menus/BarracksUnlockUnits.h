#pragma once
// The shop on a barracks icon of kinds 4 … 8: shades the icon while the side has not bought
// the kind, and a tap on a locked icon either opens the purchase screen (enough money) or
// shows the refusal and plays the refusal sound.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {
class CanvasGroup;
class UiLabel;
}  // namespace fl

class BarracksUnlockUnits : public fl::Behaviour {
 public:
  int buttonindex = 0;  // kind 4 … 8
  fl::Ref<fl::SceneObject> myshade;
  fl::Ref<fl::SceneObject> notenoughmoney;
  fl::Ref<fl::UiLabel> notenoughmoneytext;
  fl::Ref<fl::SceneObject> barracksmenu;
  fl::Ref<fl::SceneObject> doyoubuymenu;
  fl::Ref<fl::CanvasGroup> cangroup;
  fl::TemplateRef menuClick;
  fl::TemplateRef NoMoneySound;

  // Click sound, barracks off, purchase screen on.
  void GoToBuy();

  void FirstFrame() override;
  void BecameActive() override;
  void PointerUp(const fl::PointerEvent& event) override;

  static void Register(fl::TypeTable& table);
};
