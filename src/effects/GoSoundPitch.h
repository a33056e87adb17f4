#pragma once
// The battle's "go" call at a slightly different pitch each time.

#include "platform/components/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class GoSoundPitch : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::AudioSource> pitchAS;

  void Created() override;
};
