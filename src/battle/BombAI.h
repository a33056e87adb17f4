#pragma once
// A falling bomb: it falls faster every frame and explodes when it reaches the ground.

#include "platform/core/behaviour.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class BombAI : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void EveryFrame() override;

  float fallingspeed = 0.3f;
  fl::TemplateRef exploze;
};
