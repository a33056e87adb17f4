#pragma once
// On the survival defeat screen: a tenth of the run's score becomes the player's money, the
// best score is kept as the high score, and both are saved.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class DefeatHighscoreSetter : public fl::Behaviour {
 public:
  void FirstFrame() override;

  // A tenth of the score, rounded to the nearest with halves to even.
  static int Reward(int pScore);

  static void Register(fl::TypeTable& table);
};
