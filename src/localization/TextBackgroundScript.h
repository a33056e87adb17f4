#pragma once
// A background (shadow) label that repeats what another label shows at the moment it is
// switched on; it does not follow later changes of that label.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"
#include "platform/ui/ui_label.h"

class TextBackgroundScript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::UiLabel> ReferenceText;  // required of the scene

  void BecameActive() override;

  void UpdateText();

 private:
  fl::Ref<fl::UiLabel> blackText;  // the label on the own object
};
