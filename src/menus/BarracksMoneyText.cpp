/*
 * Copies initscript::plmoney into the label on the same object, on activation and then every
 * frame, so code that changes the money need not notify it.
 */
#include "menus/BarracksMoneyText.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

void BarracksMoneyText::Show() {
  if (auto* label = object().Get<fl::UiLabel>()) label->text = std::to_string(initscript::plmoney);
}

void BarracksMoneyText::BecameActive() {
  Show();
}

void BarracksMoneyText::EveryFrame() {
  Show();
}

void BarracksMoneyText::Register(fl::TypeTable& table) {
  table.Type<BarracksMoneyText>("BarracksMoneyText");
}
