/*
 * Turns a completed click into a call of a named operation on another object, and picks the tint
 * that the painter multiplies into the image. Down and up only set held_, which Tint reads; the
 * call itself happens in PointerClick.
 */
#include "platform/ui/ui_button.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/type_table.h"
#include "platform/ui/canvas_group.h"

namespace fl {

void UiButton::Register(TypeTable& table) {
  table.Type<UiButton>("UiButton")
      .Field("interactable", &UiButton::interactable)
      .Field("target", &UiButton::target)
      .Field("operation", &UiButton::operation)
      .Field("normalColor", &UiButton::normalColor)
      .Field("pressedColor", &UiButton::pressedColor)
      .Field("disabledColor", &UiButton::disabledColor);
}

bool UiButton::Responsive() const {
  return interactable && CanvasGroup::InteractableAt(object());
}

// Disabled wins over held, so a button that stops responding during a press shows disabledColor at
// once.
Vec4 UiButton::Tint() const {
  if (!Responsive()) return disabledColor;
  return held_ ? pressedColor : normalColor;
}

void UiButton::PointerDown(const PointerEvent&) {
  held_ = true;
}

void UiButton::PointerUp(const PointerEvent&) {
  held_ = false;
}

void UiButton::PointerClick(const PointerEvent&) {
  if (!Responsive() || operation.empty()) return;
  SceneObject* receiver = target.get();
  if (!receiver) {
    log::Warning("button \"{}\": its target is missing, \"{}\" not called", object().Path(),
                 operation);
    return;
  }
  // The call may add or remove behaviours, so pick the callee first.
  std::vector<Behaviour*> candidates;
  for (const auto& b : receiver->behaviours()) candidates.push_back(b.get());
  for (Behaviour* b : candidates) {
    // A behaviour without a type of its own is looked up by its dynamic C++ class; one that is not
    // registered is passed over.
    const TypeInfo* type = b->type() ? b->type() : TypeTable::Get().Find(typeid(*b));
    if (type && type->operations.contains(operation)) {
      type->Call(*b, operation);
      return;
    }
  }
  log::Warning("button \"{}\": no behaviour on \"{}\" has the operation \"{}\"", object().Path(),
               receiver->Path(), operation);
}

}  // namespace fl
