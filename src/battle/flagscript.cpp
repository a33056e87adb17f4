/*
 * Turns an object about z at 15 degrees a second, the rate of flagcollision's ring, without
 * checking gamecontrols::paused.
 */
#include "battle/flagscript.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"

void flagscript::EveryFrame() {
  if (zonetorotate) zonetorotate->Rotate(fl::Vec3(0.0f, 0.0f, fl::Time::Delta() * 15.0f));
}

void flagscript::Register(fl::TypeTable& table) {
  table.Type<flagscript>("flagscript").Field("zonetorotate", &flagscript::zonetorotate);
}
