#pragma once
// Plays its sound at a random pitch each time its object is switched on.

#include "platform/components/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class RandomPitchSound : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  float _MinimumPitch = 0.9f;
  float _MaximumPitch = 1.0f;

  void BecameActive() override;

 private:
  fl::Ref<fl::AudioSource> _As;
};
