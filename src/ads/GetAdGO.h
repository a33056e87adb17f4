#pragma once
// Connects the main menu's reward button to the scene's ad manager.

#include "ads/AdManager.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

class GetAdGO : public fl::Behaviour {
 public:
  fl::Ref<fl::SceneObject> adgo;  // the object tagged "adtag"
  fl::Ref<AdManager> adman;       // its ad manager

  void Created() override;
  // The button is dimmed and ignores taps until a rewarded advertisement is ready to show.
  void EveryFrame() override;
  // The reward button: asks for a rewarded advertisement and has the money redrawn.
  void SpustRewardku();

  static void Register(fl::TypeTable& table);
};
