/*
 * Records the element's position on the first frame, then places it at that start plus the current
 * language's vector.
 */
#include "localization/UiOffset.h"

#include "localization/language_fields.h"
#include "platform/core/scene_object.h"
#include "state/SavedValues.h"

void UiOffset::Register(fl::TypeTable& table) {
  auto type = table.Type<UiOffset>("UiOffset");
  RegisterLanguageOffsets<UiOffset>(type);
  type.Operation("UpdateOffset", &UiOffset::UpdateOffset);
}

void UiOffset::FirstFrame() {
  _Rect = object().Get<fl::UiRect>();
  if (!_Rect) return;
  _StartPosition = _Rect->position();
  UpdateOffset();
}

void UiOffset::BecameActive() {
  UpdateOffset();
}

void UiOffset::UpdateOffset() {
  const fl::Vec3* shift = LanguageOffset(*this, SavedValues::_Language);
  // An activation before the first frame finds no _Rect and stops here, rather than shifting from
  // a zero start.
  if (!_Rect || !shift) return;
  _Rect->set_position(_StartPosition + *shift);
}
