#include "menus/GameModeMenu.h"

#include <string>

#include "platform/ui/ui_label.h"
#include "state/initscript.h"

void GameModeMenu::Register(fl::TypeTable& table) {
  table.Type<GameModeMenu>("GameModeMenu")
      .Field("_LevelsText", &GameModeMenu::_LevelsText)
      .Field("_SurvivalHighscoreText", &GameModeMenu::_SurvivalHighscoreText);
}

void GameModeMenu::BecameActive() {
  const int won = initscript::USlevelunlocked + initscript::GERlevelunlocked - 2;
  if (_LevelsText) _LevelsText->text = std::to_string(won) + " / 48";
  if (_SurvivalHighscoreText) {
    _SurvivalHighscoreText->text = std::to_string(initscript::_SurvivalHighscore);
  }
}
