#pragma once
// Small things the menu screens do to one another: play a sound template where it stands
// and call an operation by name on another screen's object (as its buttons would).

#include <string_view>

#include "platform/core/references.h"

namespace fl {
class SceneObject;
}

namespace menu_actions {

// Spawns a copy of the template, which plays and removes itself; nothing for an empty one.
void PlaySound(const fl::TemplateRef& sound);
// Calls the operation on the first behaviour of `target` that has it; false (with a log
// line naming what was missing) when there is none.
bool CallOperation(fl::SceneObject* target, std::string_view operation);

}  // namespace menu_actions
