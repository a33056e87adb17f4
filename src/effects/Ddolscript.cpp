/*
 * Marks its object at creation to outlive scene loads.
 */
#include "effects/Ddolscript.h"

#include "platform/core/scene_object.h"

void Ddolscript::Register(fl::TypeTable& table) {
  table.Type<Ddolscript>("Ddolscript");
}

void Ddolscript::Created() {
  object().KeepAcrossLoads();
}
