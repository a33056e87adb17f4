#pragma once
// One of the two screen-edge scroll zones: holding the left zone scrolls the focus towards
// higher z, the right one towards lower z; the zone lights up while held. The first touch of
// each zone in a run of the program advances the tutorial by one step.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
}

class camerascript : public fl::Behaviour {
 public:
  static inline bool camerapressed = false;  // a finger is on one of the zones
  static inline bool pressedleft = true;     // the zone touched last is the left one

  fl::Ref<fl::SceneObject> fokus;
  bool isleft = true;
  fl::Ref<fl::UiImage> fadeimg;  // the zone's own image, taken at creation

  void Created() override;
  void EveryFrame() override;
  void PointerDown(const fl::PointerEvent& event) override;
  void PointerEnter(const fl::PointerEvent& event) override;
  void PointerUp(const fl::PointerEvent& event) override;
  void PointerExit(const fl::PointerEvent& event) override;

  static void Register(fl::TypeTable& table);

 private:
  void Press();
};
