#pragma once
// Keeps a health bar facing the main camera.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class HealthbarLookat : public fl::Behaviour {
 public:
  fl::Ref<fl::SceneObject> cam;

  void Created() override;
  void BecameActive() override;
  void AfterFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void FaceCamera();
};
