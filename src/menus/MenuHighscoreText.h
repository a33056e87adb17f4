#pragma once
// A label that shows the survival high score after the localized word for it, written
// whenever the label is shown.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class LocalizationText;

class MenuHighscoreText : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<LocalizationText> _LocalizedWordHighScore;  // may be empty

  void BecameActive() override;
};
