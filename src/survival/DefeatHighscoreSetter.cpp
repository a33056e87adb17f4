/*
 * Pays out a finished survival run on the first frame of the defeat screen: the score is read from
 * the battle's survival controller, turned into money, compared with the best so far and saved
 * before the labels are filled. Show reads the high score back from initscript, so it has to run
 * after that field is updated.
 */
#include "survival/DefeatHighscoreSetter.h"

#include <cmath>
#include <string>

#include "battle/GameController.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"
#include "state/SaveGame.h"
#include "state/initscript.h"
#include "survival/SurvivalController.h"

// A score of 25 gives 2.5 and pays 2, while 35 gives 3.5 and pays 4.
int DefeatHighscoreSetter::Reward(int pScore) {
  // In single precision, as the money has always been worked out.
  return static_cast<int>(std::nearbyint(static_cast<float>(pScore) * 0.1f));
}

void DefeatHighscoreSetter::FirstFrame() {
  GameController* gc = GameController::_I.get();
  // Without a battle or a survival controller the score counts as 0 and the run pays nothing.
  const int score = gc && gc->_SurvivalController ? gc->_SurvivalController->_Score : 0;
  const int reward = Reward(score);
  initscript::plmoney = fl::SaturatingAdd(initscript::plmoney, reward);
  fl::log::Info("{} money received", reward);
  // Strictly greater, so a run that only equals the best keeps the ordinary caption.
  const bool new_highscore = score > initscript::_SurvivalHighscore;
  if (new_highscore) initscript::_SurvivalHighscore = score;
  SaveGame::Save();
  Show(reward, new_highscore);
}

void DefeatHighscoreSetter::Show(int pReward, bool pNewHighscore) {
  if (_RewardText) _RewardText->text = "+" + std::to_string(pReward);
  if (_HighscoreText) _HighscoreText->text = std::to_string(initscript::_SurvivalHighscore);
  if (_HighscoreWord) _HighscoreWord->SetActive(!pNewHighscore);
  if (_NewHighscoreWord) _NewHighscoreWord->SetActive(pNewHighscore);
}

void DefeatHighscoreSetter::Register(fl::TypeTable& table) {
  table.Type<DefeatHighscoreSetter>("DefeatHighscoreSetter")
      .Field("_RewardText", &DefeatHighscoreSetter::_RewardText)
      .Field("_HighscoreText", &DefeatHighscoreSetter::_HighscoreText)
      .Field("_HighscoreWord", &DefeatHighscoreSetter::_HighscoreWord)
      .Field("_NewHighscoreWord", &DefeatHighscoreSetter::_NewHighscoreWord);
}
