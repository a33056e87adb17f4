#pragma once
// A mission button of the mission list, or the survival start button. Lifting the finger
// launches: the screen fades and two seconds later the mission's scene (build index
// levelindex + 1) or the survival scene loads. Only one launch happens per visit of the menu;
// a locked mission only clicks. A mission whose scene is not in the build list yet shows as
// coming and only clicks.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

class LevelButtonScript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  int levelindex = 0;                 // the mission number; unused by the survival button
  fl::Ref<fl::SceneObject> lockedGO;  // may be empty
  fl::TemplateRef menuClick;
  bool _IsSurvivalModeButton = false;
  // Shown instead of the lock when the button's scene is not in the build list yet.
  fl::Ref<fl::SceneObject> _ComingGO;

  void BecameActive() override;
  void EveryFrame() override;
  void PointerUp(const fl::PointerEvent& event) override;

  // Whether the button's scene is in the build list.
  bool SceneExists() const;
  bool launched() const { return active; }

 private:
  bool Unlocked() const;
  void Launch();

  float goleveltimer = 0.0f;
  bool active = false;
};
