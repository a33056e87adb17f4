/*
 * Draws one random pitch between 0.8 and 1.05 at creation, if a source is set.
 */
#include "effects/GoSoundPitch.h"

#include "platform/core/world.h"

void GoSoundPitch::Register(fl::TypeTable& table) {
  table.Type<GoSoundPitch>("GoSoundPitch").Field("pitchAS", &GoSoundPitch::pitchAS);
}

void GoSoundPitch::Created() {
  if (pitchAS) pitchAS->SetPitch(world().random().Range(0.8f, 1.05f));
}
