#pragma once
// Settings for a whole subtree: its opacity, whether it takes the pointer at all, and whether
// its buttons respond. Nested groups multiply their alpha; either one can switch off the rest.

#include "platform/core/behaviour.h"

namespace fl {

class TypeTable;
class SceneObject;

class CanvasGroup : public Behaviour {
 public:
  static void Register(TypeTable& table);

  float alpha = 1.0f;         // [Limit: 0 … 1]
  bool blocksTouches = true;  // false: the pointer passes through to what lies beneath
  bool interactable = true;   // false: buttons below do not respond

  // Whether the groups from `object` up to the root let buttons respond.
  static bool InteractableAt(const SceneObject& object);
};

}  // namespace fl
