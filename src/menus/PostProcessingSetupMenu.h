#pragma once
// On the menu camera: its post-processing is on exactly at the high graphics level.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class PostProcessingSetupMenu : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void FirstFrame() override;
};
