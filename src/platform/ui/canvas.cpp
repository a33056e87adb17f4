/*
 * Works out the frame a canvas's children are laid out in. A screen canvas derives it from the
 * screen size, a world canvas from referenceSize alone.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/type_table.h"
#include "platform/ui/ui_frame.h"
#include "platform/ui/ui_service.h"

namespace fl {

void Canvas::Register(TypeTable& table) {
  table.Type<Canvas>("Canvas")
      .Field("worldSpace", &Canvas::worldSpace)
      .Field("sortOrder", &Canvas::sortOrder)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("safeMargins", &Canvas::safeMargins);
}

void Canvas::Created() {
  world().Service<UiService>();
}

float Canvas::ScaleFor(Vec2 screen) const {
  // An unset reference size would otherwise divide by zero.
  if (worldSpace || referenceSize.x <= 0.0f || referenceSize.y <= 0.0f) return 1.0f;
  return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

UiFrame Canvas::RootFrame(Vec2 screen) const {
  const float scale = ScaleFor(screen);
  // On a 2560 x 1080 screen the scale is 1, so the frame is 2560 wide.
  const Vec2 full = worldSpace ? referenceSize : screen / scale;
  const Vec2 low{safeMargins.x, safeMargins.y};
  const Vec2 high{safeMargins.z, safeMargins.w};
  UiFrame frame;
  frame.scale = Vec2(scale);
  frame.origin = worldSpace ? -0.5f * referenceSize : Vec2(0.0f);
  frame.min = low;
  // Margins larger than the canvas leave an empty frame, not a negative size.
  frame.size = glm::max(full - low - high, Vec2(0.0f));
  return frame;
}

}  // namespace fl
