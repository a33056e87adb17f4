#pragma once
// On the survival defeat screen: a tenth of the run's score becomes the player's money, the
// best score is kept as the high score, and both are saved. The screen shows the money won
// and the high score, and says so when this run set it.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class DefeatHighscoreSetter : public fl::Behaviour {
 public:
  fl::Ref<fl::UiLabel> _RewardText;
  fl::Ref<fl::UiLabel> _HighscoreText;
  // The high score's caption, and the one shown in its place when this run beat it.
  fl::Ref<fl::SceneObject> _HighscoreWord;
  fl::Ref<fl::SceneObject> _NewHighscoreWord;

  void FirstFrame() override;

  // A tenth of the score, rounded to the nearest with halves to even.
  static int Reward(int pScore);

  static void Register(fl::TypeTable& table);

 private:
  void Show(int pReward, bool pNewHighscore);
};
