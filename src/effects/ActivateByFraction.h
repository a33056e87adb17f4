#pragma once
// Keeps only the object of the side the player plays: the other side's object is destroyed.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

class ActivateByFraction : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::SceneObject> _ActivateIfFraction0;  // the US side's object
  fl::Ref<fl::SceneObject> _ActivateIfFraction1;  // the Wehrmacht side's object

  void FirstFrame() override;
};
