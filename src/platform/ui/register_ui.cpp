/*
 * Enters the six interface components in the type table by calling each one's own Register; a new
 * component needs its line here too.
 */
#include "platform/ui/register_ui.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"

namespace fl {

void RegisterUiComponents(TypeTable& table) {
  Canvas::Register(table);
  UiRect::Register(table);
  UiImage::Register(table);
  UiLabel::Register(table);
  UiButton::Register(table);
  CanvasGroup::Register(table);
}

}  // namespace fl
