/*
 * Aims the object at the target's position on the first frame, then asks the world to destroy this
 * behaviour, target or not.
 */
#include "effects/MenuGrassLookAt.h"

#include "platform/core/world.h"

void MenuGrassLookAt::Register(fl::TypeTable& table) {
  table.Type<MenuGrassLookAt>("MenuGrassLookAt")
      .Field("_LookAtObject", &MenuGrassLookAt::_LookAtObject);
}

void MenuGrassLookAt::FirstFrame() {
  if (_LookAtObject) object().LookAt(_LookAtObject->position());
  world().Destroy(this);
}
