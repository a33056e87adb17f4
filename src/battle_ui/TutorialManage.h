#pragma once
// The tutorial of the first mission: four pointing hands shown and hidden by a progress
// counter that the camera zones, the deployment buttons and the flag taps advance.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class TutorialManage : public fl::Behaviour {
 public:
  static inline int tutorialProgress = 0;  // 0 … 5

  fl::Ref<fl::SceneObject> tutorialRuka1;
  fl::Ref<fl::SceneObject> tutorialRuka2;
  fl::Ref<fl::SceneObject> tutorialRuka3;
  fl::Ref<fl::SceneObject> tutorialRuka4;
  fl::Ref<fl::SceneObject> fokus;  // the camera's focus, found at creation

  void Created() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
