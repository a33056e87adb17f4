/*
 * Moves the icon between DragBegin and DragEnd and offers its kind through CarriedKind, which a
 * troop slot reads from the dragged object in its Drop. DragBegin stores the resting position in
 * myzero and turns touch blocking off; DragEnd undoes both, so the two must stay paired.
 */
#include "menus/DragScript.h"

#include <string>
#include <string_view>

#include "menus/menu_actions.h"
#include "menus/troop_slots.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "state/MenuScript.h"
#include "state/initscript.h"

namespace {
constexpr std::string_view kIconName = "unitbutton";

void BlockTouches(fl::SceneObject& icon, bool blocks) {
  if (auto* group = icon.Get<fl::CanvasGroup>()) group->blocksTouches = blocks;
}
}  // namespace

int DragScript::CarriedKind() const {
  return troop_slots::Available(initscript::fraction, myID) ? myID : 0;
}

void DragScript::Created() {
  myimage = object().Get<fl::UiImage>();
  mybutton = object().Get<fl::UiButton>();
  const std::string& name = object().name();
  // Takes exactly one character after the prefix: "unitbutton7" gives 7, while "unitbutton9" or
  // "unitbutton12" leaves myID at the value it already had.
  if (name.size() == kIconName.size() + 1 && name.starts_with(kIconName)) {
    const char digit = name.back();
    if (digit >= '1' && digit <= '8') myID = digit - '0';
  }
  if (auto* rect = object().Get<fl::UiRect>()) myzero = rect->position();
}

void DragScript::PointerDown(const fl::PointerEvent&) {
  menu_actions::PlaySound(menuClick);
}

void DragScript::DragBegin(const fl::PointerEvent&) {
  object().MoveToLastChild();
  // Replaces the position stored in Created, so DragEnd returns the icon to where this drag began.
  if (auto* rect = object().Get<fl::UiRect>()) myzero = rect->position();
  // The slot under the finger has to receive the drop, not the icon.
  BlockTouches(object(), false);
  // A locked icon leaves the earlier selection alone instead of overwriting it with 0.
  if (const int kind = CarriedKind()) MenuScript::selectedunit = kind;
}

void DragScript::Drag(const fl::PointerEvent& event) {
  if (!CarriedKind()) return;
  if (auto* rect = object().Get<fl::UiRect>()) rect->set_position(fl::Vec3(event.position, 0.0f));
}

void DragScript::DragEnd(const fl::PointerEvent&) {
  // Needed for a locked icon too, since DragBegin turns blocking off without checking the kind.
  BlockTouches(object(), true);
  if (auto* rect = object().Get<fl::UiRect>()) rect->set_position(myzero);
}

void DragScript::Register(fl::TypeTable& table) {
  table.Type<DragScript>("DragScript")
      .Field("myID", &DragScript::myID)
      .Field("menuClick", &DragScript::menuClick);
}
