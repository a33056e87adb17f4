/*
 * Copies the reference label's text into the label on its own object, on activation or through the
 * UpdateText operation.
 */
#include "localization/TextBackgroundScript.h"

#include "platform/core/scene_object.h"

void TextBackgroundScript::Register(fl::TypeTable& table) {
  table.Type<TextBackgroundScript>("TextBackgroundScript")
      .Field("ReferenceText", &TextBackgroundScript::ReferenceText)
      .Operation("UpdateText", &TextBackgroundScript::UpdateText);
}

void TextBackgroundScript::BecameActive() {
  UpdateText();
}

void TextBackgroundScript::UpdateText() {
  // Neither label is tested before use, so both must exist.
  blackText = object().Get<fl::UiLabel>();
  blackText->text = ReferenceText->text;
}
