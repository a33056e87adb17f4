#pragma once
// A full-screen fade overlay: a fade-in clears the screen when its scene starts; a fade-out
// darkens it once a scene change has been requested through aktivovano.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
}

class fadeinscript : public fl::Behaviour {
 public:
  static inline bool aktivovano = false;

  fl::Ref<fl::SceneObject> AlphaObj;
  fl::Ref<fl::UiImage> AlphaImage;  // the image of AlphaObj, taken at creation
  float rychlostmizeni = 0.05f;     // opacity per step
  bool fadeout = true;              // true = fade-in overlay, false = fade-out overlay

  void Created() override;
  void EveryFrame() override;
  void FixedStep() override;

  void AktivujRoztmivani();

  static void Register(fl::TypeTable& table);
};
