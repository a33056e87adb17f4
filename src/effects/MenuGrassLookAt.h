#pragma once
// Turns a tuft of grass once to face the menu camera, then leaves.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

class MenuGrassLookAt : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::SceneObject> _LookAtObject;

  void FirstFrame() override;
};
