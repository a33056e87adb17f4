/*
 * Reflects an element's horizontal layout for right-to-left languages. The first BecameActive
 * stores the layout's values, and each activation computes from those, not from the current ones.
 * Repeated showings therefore do not flip the element back and forth, and a return to a
 * left-to-right language restores it exactly.
 */
#include "menus/RightToLeftMirror.h"

#include "platform/core/scene_object.h"
#include "platform/text/language.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "state/SavedValues.h"

namespace {

fl::HorizontalAlign Mirrored(fl::HorizontalAlign alignment) {
  switch (alignment) {
    case fl::HorizontalAlign::kLeftAligned:
      return fl::HorizontalAlign::kRightAligned;
    case fl::HorizontalAlign::kRightAligned:
      return fl::HorizontalAlign::kLeftAligned;
    case fl::HorizontalAlign::kCentred:
      break;
  }
  return alignment;
}

}  // namespace

void RightToLeftMirror::Register(fl::TypeTable& table) {
  table.Type<RightToLeftMirror>("RightToLeftMirror");
}

void RightToLeftMirror::BecameActive() {
  fl::UiRect* rect = object().Get<fl::UiRect>();
  if (!rect) return;
  fl::UiLabel* label = object().Get<fl::UiLabel>();
  // Has to come before the writes below, or mirrored values would be stored as the original
  // layout.
  if (!started_) {
    start_x_ = rect->anchoredPosition.x;
    start_anchors_x_ = {rect->anchorMin.x, rect->anchorMax.x};
    start_pivot_x_ = rect->pivot.x;
    if (label) start_alignment_ = label->alignment;
    started_ = true;
  }
  const auto language = fl::LanguageFromIndex(SavedValues::_Language);
  const bool mirrored = language && fl::IsRightToLeft(*language);
  rect->anchoredPosition.x = mirrored ? -start_x_ : start_x_;
  // Reflection turns x into 1 - x and swaps the two ends: anchors 0.1 and 0.4 become 0.6 and 0.9,
  // so the minimum stays the smaller one.
  rect->anchorMin.x = mirrored ? 1.0f - start_anchors_x_.y : start_anchors_x_.x;
  rect->anchorMax.x = mirrored ? 1.0f - start_anchors_x_.x : start_anchors_x_.y;
  rect->pivot.x = mirrored ? 1.0f - start_pivot_x_ : start_pivot_x_;
  if (label) label->alignment = mirrored ? Mirrored(start_alignment_) : start_alignment_;
}
