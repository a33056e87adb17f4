/*
 * Copies the survival score into the label on the same object when it becomes active; a change
 * made while the label stays on does not show until the next activation.
 */
#include "survival/DisplayScore.h"

#include <string>

#include "battle/GameController.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"
#include "survival/SurvivalController.h"

void DisplayScore::BecameActive() {
  _Text = object().Get<fl::UiLabel>();
  GameController* gc = GameController::_I.get();
  // If one of these is missing, the old text stays.
  if (!_Text || !gc || !gc->_SurvivalController) return;
  _Text->text = std::to_string(gc->_SurvivalController->_Score);
}

void DisplayScore::Register(fl::TypeTable& table) {
  table.Type<DisplayScore>("DisplayScore");
}
