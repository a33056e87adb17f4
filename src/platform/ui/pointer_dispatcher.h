#pragma once
// Turns the frame's touches into interface pointer moments. Each finger (and the mouse's
// button, id -1) is its own pointer; the synthetic pinch fingers of the wheel and of
// ctrl-drag are left to the camera. A moment goes to every behaviour of the element that
// takes it: the nearest object from the hit upward that carries a button or a behaviour of
// its own (not a rectangle, image, label, group or canvas).
//
// Per pointer: down (and enter) on the element pressed; after kDragThreshold pixels of
// movement, drag begin on the pressed element, then drag each frame it moves; on release:
// up, click (released over the pressed element and no drag began), drop on the element
// under the pointer at release (after a drag), drag end, exit.

#include <cstdint>
#include <map>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_tree.h"

namespace fl {

class PointerDispatcher {
 public:
  static constexpr float kDragThreshold = 10.0f;  // [Units: screen pixels]

  void Dispatch(const InputState& input, const UiTree& tree);
  // The element that would take a pointer at this point, if any.
  static SceneObject* ReceiverAt(const UiTree& tree, Vec2 point);

 private:
  struct Pointer {
    Ref<SceneObject> hovered;
    bool dragging = false;
    PointerEvent event;
  };

  void Press(std::int64_t id, Vec2 position, const UiTree& tree);
  void Move(Pointer& p, Vec2 position, const UiTree& tree);
  void Release(Pointer& p, Vec2 position, bool completed, const UiTree& tree);
  void Hover(Pointer& p, SceneObject* now);

  std::map<std::int64_t, Pointer> pointers_;
};

}  // namespace fl
