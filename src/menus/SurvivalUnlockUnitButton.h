#pragma once
// The lock over a survival kind the player has not bought: its button buys the kind for
// `_Price` of the player's money; a kind already unlocked loses its lock when the screen opens.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

class SurvivalUnlockUnitButton : public fl::Behaviour {
 public:
  int _ButtonIndex = 0;  // kind 0 … 7
  int _Price = 100;
  fl::Ref<fl::SceneObject> _UnitButton;  // the kind's list entry, unusable while locked
  fl::TemplateRef _NoMoneySound;

  // Bound to the lock's button.
  void BuyUnit();

  void BecameActive() override;

  static void Register(fl::TypeTable& table);

 private:
  void SetUnitButtonUsable(bool usable);
};
