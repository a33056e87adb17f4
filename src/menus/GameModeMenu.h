#pragma once
// The choice between campaign and survival: the campaign's progress (missions won on both
// sides out of 48) and the survival high score, written whenever the screen is shown.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class GameModeMenu : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::UiLabel> _LevelsText;
  fl::Ref<fl::UiLabel> _SurvivalHighscoreText;

  void BecameActive() override;
};
