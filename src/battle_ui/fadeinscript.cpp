/*
 * The fadeout setting picks one of two behaviours: clearing the image in EveryFrame from the
 * start, or darkening it in FixedStep once aktivovano is set. That flag is static, so a single
 * request reaches each fade-out overlay.
 */
#include "battle_ui/fadeinscript.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"

void fadeinscript::Created() {
  // A request made in the previous scene never carries over.
  aktivovano = false;
  AlphaImage = AlphaObj ? AlphaObj->Get<fl::UiImage>() : nullptr;
  // A fade-out overlay starts fully transparent, so the scene stays visible until the request.
  if (!fadeout && AlphaImage) AlphaImage->color.a = 0.0f;
}

void fadeinscript::EveryFrame() {
  // The step is per frame, not per second: at 0.05 a full image clears in about 20 frames.
  if (fadeout && AlphaImage) AlphaImage->color.a -= rychlostmizeni;
}

void fadeinscript::FixedStep() {
  if (!fadeout && aktivovano && AlphaImage) AlphaImage->color.a += rychlostmizeni;
}

void fadeinscript::AktivujRoztmivani() {
  aktivovano = true;
}

void fadeinscript::Register(fl::TypeTable& table) {
  table.Type<fadeinscript>("fadeinscript")
      .Field("AlphaObj", &fadeinscript::AlphaObj)
      .Field("rychlostmizeni", &fadeinscript::rychlostmizeni)
      .Field("fadeout", &fadeinscript::fadeout)
      .Operation("AktivujRoztmivani", &fadeinscript::AktivujRoztmivani);
}
