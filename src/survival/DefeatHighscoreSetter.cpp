#include "survival/DefeatHighscoreSetter.h"

#include <cmath>

#include "battle/GameController.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "state/SaveGame.h"
#include "state/initscript.h"
#include "survival/SurvivalController.h"

int DefeatHighscoreSetter::Reward(int pScore) {
  // In single precision, as the money has always been worked out.
  return static_cast<int>(std::nearbyint(static_cast<float>(pScore) * 0.1f));
}

void DefeatHighscoreSetter::FirstFrame() {
  GameController* gc = GameController::_I.get();
  const int score = gc && gc->_SurvivalController ? gc->_SurvivalController->_Score : 0;
  const int reward = Reward(score);
  initscript::plmoney = fl::SaturatingAdd(initscript::plmoney, reward);
  fl::log::Info("{} money received", reward);
  if (score > initscript::_SurvivalHighscore) initscript::_SurvivalHighscore = score;
  SaveGame::Save();
}

void DefeatHighscoreSetter::Register(fl::TypeTable& table) {
  table.Type<DefeatHighscoreSetter>("DefeatHighscoreSetter");
}
