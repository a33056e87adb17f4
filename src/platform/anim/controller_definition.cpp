/*
 * Finds a parameter by scanning in definition order; the index returned is what
 * TransitionCondition::parameter holds.
 */
#include "platform/anim/controller_definition.h"

namespace fl {

std::optional<int> ControllerDefinition::FindParameter(std::string_view wanted) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == wanted) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace fl
