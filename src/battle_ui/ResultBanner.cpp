/*
 * Fills the banner in when it becomes active, reading the side, the level and the survival mode at
 * that moment. The band is coloured first, so a banner without a mission label still gets its
 * side's colour.
 */
#include "battle_ui/ResultBanner.h"

#include <string>

#include "battle/GameController.h"
#include "localization/LocalizationText.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

void ResultBanner::BecameActive() {
  if (auto* band = object().Get<fl::UiImage>()) {
    // Only side 1 takes germanColor; any other value falls back to usColor.
    band->color = initscript::fraction == 1 ? germanColor : usColor;
  }
  fl::SceneObject* mission = object().FindChild("Mission");
  fl::UiLabel* missionLabel = mission ? mission->Get<fl::UiLabel>() : nullptr;
  if (!missionLabel) return;
  // A survival run fights waves, not a mission.
  const GameController* game = GameController::_I.get();
  if (game && game->_IsSurvivalMode) {
    // Clears the label so that text from the scene or an earlier showing does not remain.
    missionLabel->text.clear();
    return;
  }
  fl::SceneObject* word_holder = object().FindChild("MissionWord");
  const LocalizationText* wordMission =
      word_holder ? word_holder->Get<LocalizationText>() : nullptr;
  // Without a text holder the word is empty and the label shows just the number after a space.
  const std::string word = wordMission ? wordMission->GetLocalizedWord() : "";
  missionLabel->text = word + " " + std::to_string(initscript::playinglevel);
}

void ResultBanner::Register(fl::TypeTable& table) {
  table.Type<ResultBanner>("ResultBanner")
      .Field("usColor", &ResultBanner::usColor)
      .Field("germanColor", &ResultBanner::germanColor);
}
