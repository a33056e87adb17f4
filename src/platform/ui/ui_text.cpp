/*
 * Changes the shared label language only when the index is in range.
 */
#include "platform/ui/ui_text.h"

namespace fl {

bool UiText::SetLanguage(int index) {
  if (index < 0 || index >= kLanguages) return false;
  language_ = index;
  return true;
}

}  // namespace fl
