/*
 * Picks the current language's vector and writes it as the element's scale, at creation, on each
 * activation and through the UpdateScale operation.
 */
#include "localization/LocalizationScaleChanger.h"

#include "localization/language_fields.h"
#include "platform/core/scene_object.h"
#include "state/SavedValues.h"

void LocalizationScaleChanger::Register(fl::TypeTable& table) {
  auto type = table.Type<LocalizationScaleChanger>("LocalizationScaleChanger");
  RegisterLanguageOffsets<LocalizationScaleChanger>(type);
  type.Operation("UpdateScale", &LocalizationScaleChanger::UpdateScale);
}

void LocalizationScaleChanger::Created() {
  _Rect = object().Get<fl::UiRect>();
  if (!_Rect) return;
  // Must be read before UpdateScale first writes, or the fallback would be a language's scale.
  _DefaultScale = _Rect->local_scale();
  UpdateScale();
}

void LocalizationScaleChanger::BecameActive() {
  UpdateScale();
}

void LocalizationScaleChanger::UpdateScale() {
  const fl::Vec3* scale = LanguageOffset(*this, SavedValues::_Language);
  if (!_Rect || !scale) return;
  // Compares the squared length, so vectors shorter than about 0.00001 count as unset.
  const bool zero = glm::dot(*scale, *scale) < 1e-10f;
  _Rect->set_local_scale(zero ? _DefaultScale : *scale);
}
