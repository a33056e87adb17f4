#include "menus/RightToLeftMirror.h"

#include "platform/core/scene_object.h"
#include "platform/text/language.h"
#include "platform/ui/ui_rect.h"
#include "state/SavedValues.h"

void RightToLeftMirror::Register(fl::TypeTable& table) {
  table.Type<RightToLeftMirror>("RightToLeftMirror");
}

void RightToLeftMirror::BecameActive() {
  fl::UiRect* rect = object().Get<fl::UiRect>();
  if (!rect) return;
  if (!started_) {
    start_x_ = rect->anchoredPosition.x;
    started_ = true;
  }
  const auto language = fl::LanguageFromIndex(SavedValues::_Language);
  const bool mirrored = language && fl::IsRightToLeft(*language);
  rect->anchoredPosition.x = mirrored ? -start_x_ : start_x_;
}
