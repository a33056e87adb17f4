#include "battle_ui/JumpToMousePosition.h"

#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/ui_rect.h"

void JumpToMousePosition::AfterFrame() {
  const fl::Vec3 pointer(fl::Input::PointerPosition(), 0.0f);
  // An element's place is its rectangle; a plain object takes the pixels as its position.
  if (auto* rect = object().Get<fl::UiRect>()) {
    rect->set_position(pointer);
  } else {
    object().set_position(pointer);
  }
}

void JumpToMousePosition::Register(fl::TypeTable& table) {
  table.Type<JumpToMousePosition>("JumpToMousePosition");
}
