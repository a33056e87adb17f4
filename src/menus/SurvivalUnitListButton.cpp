/*
 * Hands a press on a list entry to the barracks controller as the start of a drag. SetUsable
 * switches the script and the UiButton on its object together, so neither stays usable alone.
 */
#include "menus/SurvivalUnitListButton.h"

#include "menus/SurvivalBarracksController.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_button.h"

void SurvivalUnitListButton::SetUsable(bool usable) {
  set_enabled(usable);
  if (auto* button = object().Get<fl::UiButton>()) button->interactable = usable;
}

void SurvivalUnitListButton::PointerDown(const fl::PointerEvent&) {
  // While the script is not running, the controller's drag and selection stay as they were.
  if (!running()) return;
  if (SurvivalBarracksController* barracks = _SurvivalBarracksController.get()) {
    barracks->StartDraggingUnit(_UnitIndex);
  }
}

void SurvivalUnitListButton::Register(fl::TypeTable& table) {
  table.Type<SurvivalUnitListButton>("SurvivalUnitListButton")
      .Field("_UnitIndex", &SurvivalUnitListButton::_UnitIndex)
      .Field("_SurvivalBarracksController", &SurvivalUnitListButton::_SurvivalBarracksController);
}
