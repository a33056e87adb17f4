#pragma once
// The offline advertising service's full-screen card, drawn by the interface: while an
// advertisement shows, the card covers the whole screen (so nothing under it takes a tap),
// counts the seconds down and offers a close button, which ends the advertisement early.
// With any other advertising client it stays hidden.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class AdOverlay : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::SceneObject> _Card;          // the full-screen root, shown while an ad runs
  fl::Ref<fl::SceneObject> _CampaignPage;  // what the card advertises, one at a time
  fl::Ref<fl::SceneObject> _SurvivalPage;
  fl::Ref<fl::UiLabel> _CountdownText;  // whole seconds left

  void EveryFrame() override;
  void Close();
};
