#pragma once
// Turns a ground ring slowly, with no owner and no pause.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class flagscript : public fl::Behaviour {
 public:
  fl::Ref<fl::SceneObject> zonetorotate;

  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
