#pragma once
// The in-battle money and its label: every battle starts with 500, and whoever changes the
// money asks for a redraw through _UpdateMoney.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class vykreslipenize : public fl::Behaviour {
 public:
  static inline int penize = 500;
  static inline bool _UpdateMoney = true;

  fl::Ref<fl::UiLabel> penizetext;

  void FirstFrame() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
