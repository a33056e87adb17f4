#pragma once
// The survival screen's player name, copied from the saved name whenever the screen is shown.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class SurvivalModeMenu : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  std::string playerName;
  fl::Ref<fl::UiLabel> playerNameText;

  void BecameActive() override;
};
