#pragma once
// One equip slot of the survival barracks: takes the kind dragged onto it, and two presses
// within half a second empty it. Neither change is saved here; the next save keeps them.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class SurvivalBarracksController;

class EquippableButton : public fl::Behaviour {
 public:
  static constexpr float kDoubleTapSeconds = 0.5f;

  int _ButtonIndex = 0;  // slot 0 … 4
  bool _ClickedOnce = false;
  float _DoubleclickTimer = 0.0f;
  fl::Ref<SurvivalBarracksController> _SurvivalBarracksController;

  void Drop(const fl::PointerEvent& event) override;
  void PointerDown(const fl::PointerEvent& event) override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
