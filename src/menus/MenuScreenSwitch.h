#pragma once
// A button's switch between two screens of the menu that the controller has no operation for
// (main menu to survival, survival to its barracks and back), with the menu's click.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

class MenuScreenSwitch : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::SceneObject> _Hide;
  fl::Ref<fl::SceneObject> _Show;

  void Switch();
};
