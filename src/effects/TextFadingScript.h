#pragma once
// A label that fades out by itself: whoever shows it sets its opacity to 1, and every frame
// takes `rychlostmizeni` of opacity per second away until it is gone.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class TextFadingScript : public fl::Behaviour {
 public:
  fl::Ref<fl::UiLabel> mujtext;
  float rychlostmizeni = 0.5f;  // [Units: opacity per second]

  void FirstFrame() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
