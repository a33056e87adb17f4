#pragma once
// A kind in the survival barracks' list: a press starts dragging that kind and shows it in
// the upgrade bar. Disabled (with its button) while the kind is locked.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class SurvivalBarracksController;

class SurvivalUnitListButton : public fl::Behaviour {
 public:
  int _UnitIndex = 0;  // kind 0 … 7
  fl::Ref<SurvivalBarracksController> _SurvivalBarracksController;

  // Switches the press and the button's look on or off together.
  void SetUsable(bool usable);

  void PointerDown(const fl::PointerEvent& event) override;

  static void Register(fl::TypeTable& table);
};
