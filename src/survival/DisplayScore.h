#pragma once
// A label that shows the survival run's score as it stands when the label is switched on.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class DisplayScore : public fl::Behaviour {
 public:
  void BecameActive() override;

  static void Register(fl::TypeTable& table);

 private:
  fl::Ref<fl::UiLabel> _Text;
};
