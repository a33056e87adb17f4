#include "menus/EquippableButton.h"

#include "menus/SurvivalBarracksController.h"
#include "menus/survival_levels.h"
#include "platform/core/time.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

namespace {
// Frame times summed in single precision drift; a second press exactly half a second after
// the first still counts as a double tap.
constexpr float kTimerSlack = 1e-4f;

bool IsSlot(int index) {
  return index >= 0 && index < survival_levels::kSlots;
}
}  // namespace

void EquippableButton::Drop(const fl::PointerEvent&) {
  SurvivalBarracksController* barracks = _SurvivalBarracksController.get();
  if (!barracks || barracks->_DraggingObjectIndex == -1 || !IsSlot(_ButtonIndex)) return;
  initscript::_EquippedSurvivalUnits[_ButtonIndex] = barracks->_DraggingObjectIndex;
  barracks->_DraggingObjectIndex = -1;
  barracks->UpdateButtons();
  barracks->DeactivateDraggingObject();
  // Saved at once, as the troop slots are: the settings screen reloads the saved state.
  SaveGame::Save();
}

void EquippableButton::PointerDown(const fl::PointerEvent&) {
  if (!_ClickedOnce) {
    _ClickedOnce = true;
    _DoubleclickTimer = 0.0f;
    return;
  }
  if (IsSlot(_ButtonIndex)) {
    initscript::_EquippedSurvivalUnits[_ButtonIndex] = survival_levels::kEmptySlot;
  }
  if (SurvivalBarracksController* barracks = _SurvivalBarracksController.get()) {
    barracks->_DraggingObjectIndex = -1;
    barracks->UpdateButtons();
  }
  SaveGame::Save();
}

void EquippableButton::EveryFrame() {
  if (!_ClickedOnce) return;
  _DoubleclickTimer += fl::Time::Delta();
  if (_DoubleclickTimer > kDoubleTapSeconds + kTimerSlack) {
    _DoubleclickTimer = 0.0f;
    _ClickedOnce = false;
  }
}

void EquippableButton::Register(fl::TypeTable& table) {
  table.Type<EquippableButton>("EquippableButton")
      .Field("_ButtonIndex", &EquippableButton::_ButtonIndex)
      .Field("_SurvivalBarracksController", &EquippableButton::_SurvivalBarracksController);
}
