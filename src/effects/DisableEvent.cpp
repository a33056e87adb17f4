/*
 * Both ways switch off the whole object: DisableObject at once, Disabled only when
 * _DisableOnDisable is set.
 */
#include "effects/DisableEvent.h"

#include "platform/core/scene_object.h"

void DisableEvent::Register(fl::TypeTable& table) {
  table.Type<DisableEvent>("DisableEvent")
      .Field("_DisableOnDisable", &DisableEvent::_DisableOnDisable)
      .Operation("DisableObject", &DisableEvent::DisableObject);
}

void DisableEvent::Disabled() {
  if (_DisableOnDisable) object().SetActive(false);
}

void DisableEvent::DisableObject() {
  object().SetActive(false);
}
