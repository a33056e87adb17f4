/*
 * Looks up the label once, then lowers its alpha each frame while it is above zero.
 */
#include "effects/TextFadingScript.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/ui_label.h"

void TextFadingScript::FirstFrame() {
  mujtext = object().Get<fl::UiLabel>();
}

void TextFadingScript::EveryFrame() {
  // At 0.5 per second a full fade takes two seconds; the last step may end slightly below zero.
  if (mujtext && mujtext->color.a > 0.0f) mujtext->color.a -= rychlostmizeni * fl::Time::Delta();
}

void TextFadingScript::Register(fl::TypeTable& table) {
  table.Type<TextFadingScript>("TextFadingScript")
      .Field("rychlostmizeni", &TextFadingScript::rychlostmizeni);
}
