#pragma once
// On a battle camera: below the high graphics level the camera loses its post-processing for
// the rest of the scene.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class PostProcessingSetup : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void FirstFrame() override;
};
