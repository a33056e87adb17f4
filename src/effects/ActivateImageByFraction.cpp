/*
 * Finds the image once on the first frame, then switches it on or off by comparing its side with
 * the player's.
 */
#include "effects/ActivateImageByFraction.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "state/initscript.h"

void ActivateImageByFraction::Register(fl::TypeTable& table) {
  table.Type<ActivateImageByFraction>("ActivateImageByFraction")
      .Field("_ActiveIfFraction", &ActivateImageByFraction::_ActiveIfFraction)
      .Operation("ActiveCheck", &ActivateImageByFraction::ActiveCheck);
}

void ActivateImageByFraction::FirstFrame() {
  _Image = object().Get<fl::UiImage>();
  ActiveCheck();
}

void ActivateImageByFraction::EveryFrame() {
  if (++_Counter % 5 == 0) ActiveCheck();
}

void ActivateImageByFraction::ActiveCheck() {
  // An unknown side leaves the image as it was.
  if (!_Image || (initscript::fraction != 0 && initscript::fraction != 1)) return;
  // Only the image is switched, not the object, so the regular check goes on and can show it
  // again.
  _Image->set_enabled(_ActiveIfFraction == initscript::fraction);
}
