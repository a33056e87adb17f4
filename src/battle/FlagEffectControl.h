#pragma once
// The ring of a tapped flag: grows and fades for 2.5 s, then removes itself.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class SpriteRenderer;
}

class FlagEffectControl : public fl::Behaviour {
 public:
  float scale = 0.3f;
  float pruhlednost = 0.8f;  // opacity
  fl::Ref<fl::SpriteRenderer> rend;

  void FirstFrame() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void Apply();
};
