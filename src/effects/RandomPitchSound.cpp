/*
 * Draws a pitch between the two limits on each activation and sets it before playback starts.
 */
#include "effects/RandomPitchSound.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

void RandomPitchSound::Register(fl::TypeTable& table) {
  table.Type<RandomPitchSound>("RandomPitchSound")
      .Field("_MinimumPitch", &RandomPitchSound::_MinimumPitch)
      .Field("_MaximumPitch", &RandomPitchSound::_MaximumPitch);
}

void RandomPitchSound::BecameActive() {
  // An empty reference is looked up again on the next activation; a found source is kept.
  if (!_As) _As = object().Get<fl::AudioSource>();
  if (!_As) return;
  _As->SetPitch(world().random().Range(_MinimumPitch, _MaximumPitch));
  _As->Play();
}
