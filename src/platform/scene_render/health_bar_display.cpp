/*
 * Enters the health bar component in the type table as "HealthBar", with its fill, offset, size
 * and two colours as fields.
 */
#include "platform/scene_render/health_bar_display.h"

#include "platform/core/type_table.h"

namespace fl {

void HealthBarDisplay::Register(TypeTable& table) {
  table.Type<HealthBarDisplay>("HealthBar")
      .Field("fill", &HealthBarDisplay::fill)
      .Field("offset", &HealthBarDisplay::offset)
      .Field("size", &HealthBarDisplay::size)
      .Field("fillColor", &HealthBarDisplay::fillColor)
      .Field("backColor", &HealthBarDisplay::backColor);
}

}  // namespace fl
