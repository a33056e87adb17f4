#pragma once
// Places the mission camera behind and above its parent, sets its field of view and applies
// the graphics level's quality and drawing resolution when the scene starts.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"

namespace fl {
class Camera;
}

class CamPosition : public fl::Behaviour {
 public:
  fl::Ref<fl::SceneObject> cam;  // replaced at creation by the object tagged "MainCamera"
  fl::Ref<fl::Camera> camprop;
  fl::Ref<fl::SceneObject> camGO;

  void Created() override;

  static void Register(fl::TypeTable& table);

 private:
  float FoW = 30.0f;
  fl::Vec3 cameraPos{-12.6f, 9.2f, 0.1f};
};
