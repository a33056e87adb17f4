#pragma once
// The aircraft that flies past over the menu: its propeller spins, it flies along its own z
// axis and is gone after thirty seconds.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

class MenuAirPropeller : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::SceneObject> propeller;

  void FirstFrame() override;
  void EveryFrame() override;
};
