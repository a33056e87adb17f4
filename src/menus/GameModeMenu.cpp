#include "menus/GameModeMenu.h"

#include <string>

#include "platform/text/language.h"
#include "platform/ui/ui_label.h"
#include "state/SavedValues.h"
#include "state/initscript.h"

namespace {

// In a right-to-left paragraph the spaced "won / 48" would show as "48 / won"; a left-to-right
// mark in front keeps the count reading as numbers do, the number won on the left.
constexpr const char* kLeftToRightMark = "\u200E";

bool RightToLeft() {
  const auto language = fl::LanguageFromIndex(SavedValues::_Language);
  return language && fl::IsRightToLeft(*language);
}

}  // namespace

void GameModeMenu::Register(fl::TypeTable& table) {
  table.Type<GameModeMenu>("GameModeMenu")
      .Field("_LevelsText", &GameModeMenu::_LevelsText)
      .Field("_SurvivalHighscoreText", &GameModeMenu::_SurvivalHighscoreText);
}

void GameModeMenu::BecameActive() {
  const int won = initscript::USlevelunlocked + initscript::GERlevelunlocked - 2;
  if (_LevelsText) {
    _LevelsText->text = (RightToLeft() ? kLeftToRightMark : "") + std::to_string(won) + " / 48";
  }
  if (_SurvivalHighscoreText) {
    _SurvivalHighscoreText->text = std::to_string(initscript::_SurvivalHighscore);
  }
}
