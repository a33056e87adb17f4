/*
 * Hands the lifetime to the world's delayed destroy, so no timer is kept here.
 */
#include "battle/DestroyScript.h"

#include "platform/core/world.h"

void DestroyScript::Register(fl::TypeTable& table) {
  table.Type<DestroyScript>("DestroyScript").Field("caszniceni", &DestroyScript::caszniceni);
}

void DestroyScript::FirstFrame() {
  world().Destroy(&object(), caszniceni);
}
