/*
 * Rebuilds the label from initscript::_SurvivalHighscore each time the object becomes active, so a
 * score or language changed while it was hidden appears at the next showing.
 */
#include "menus/MenuHighscoreText.h"

#include <string>

#include "localization/LocalizationText.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

void MenuHighscoreText::Register(fl::TypeTable& table) {
  table.Type<MenuHighscoreText>("MenuHighscoreText")
      .Field("_LocalizedWordHighScore", &MenuHighscoreText::_LocalizedWordHighScore);
}

void MenuHighscoreText::BecameActive() {
  fl::UiLabel* label = object().Get<fl::UiLabel>();
  if (!label) return;
  const std::string score = std::to_string(initscript::_SurvivalHighscore);
  // Without a word reference the fixed caption stands in, and the score still shows.
  if (const LocalizationText* word = _LocalizedWordHighScore.get()) {
    label->text = word->GetLocalizedWord() + " " + score;
  } else {
    label->text = "Highscore:  " + score;
  }
}
