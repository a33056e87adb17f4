/*
 * Follows each pointer from press to release and tells the behaviours under it what happens.
 * Dispatch goes through the frame's touches, keeps one entry per id in pointers_ and feeds it to
 * Press, Move and Release, which share Hover for enter and exit and Send for the calls. The tree
 * is only read, so it must be laid out beforehand. A second pass ends the pointers that no longer
 * have a touch.
 */
#include "platform/ui/pointer_dispatcher.h"

#include <glm/geometric.hpp>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"

namespace fl {
namespace {

bool IsToolkitPart(const Behaviour& b) {
  return dynamic_cast<const UiRect*>(&b) || dynamic_cast<const UiImage*>(&b) ||
         dynamic_cast<const UiLabel*>(&b) || dynamic_cast<const CanvasGroup*>(&b) ||
         dynamic_cast<const Canvas*>(&b);
}

// A button is not on the toolkit list, so it makes its object a receiver. A behaviour counts here
// even while it is not running.
bool Receives(const SceneObject& object) {
  for (const auto& b : object.behaviours()) {
    if (!IsToolkitPart(*b)) return true;
  }
  return false;
}

bool IsPointer(std::int64_t id) {
  return id >= 0 || id == InputState::kMouseFinger;
}

// Handlers may add behaviours or objects, so the callees are picked before any call.
void Send(SceneObject* object, void (Behaviour::*moment)(const PointerEvent&),
          const PointerEvent& event) {
  if (!object) return;
  std::vector<Ref<Behaviour>> callees;
  for (const auto& b : object->behaviours()) {
    if (b->running()) callees.emplace_back(b.get());
  }
  for (const Ref<Behaviour>& b : callees) {
    // Checked again, because an earlier callee may have stopped or destroyed this one.
    if (b && b->running()) (b.get()->*moment)(event);
  }
}

}  // namespace

// Climbs from the hit object up to and including the canvas's object. If nothing on the way
// receives, the hit object itself is returned, so null means that the point hit nothing.
SceneObject* PointerDispatcher::ReceiverAt(const UiTree& tree, Vec2 point) {
  const UiElement* hit = tree.Hit(point);
  if (!hit) return nullptr;
  const SceneObject* root = &hit->canvas->object();
  for (SceneObject* o = hit->object; o; o = o->parent()) {
    if (Receives(*o)) return o;
    if (o == root) break;
  }
  return hit->object;
}

void PointerDispatcher::Dispatch(const InputState& input, const UiTree& tree) {
  for (const Touch& touch : input.touches()) {
    if (!IsPointer(touch.id)) continue;
    auto it = pointers_.find(touch.id);
    if (it == pointers_.end()) {
      // A touch that began and ended within one frame still presses first.
      if (touch.phase == TouchPhase::kStationary || touch.phase == TouchPhase::kMoved) {
        continue;  // began before we were listening
      }
      // Pressing where the touch started leaves this frame's movement to Move: at x 100 with a
      // delta of 12 the press lands at 88, and those 12 pixels already begin a drag.
      Press(touch.id, touch.position - touch.delta, tree);
      it = pointers_.find(touch.id);
    }
    Move(it->second, touch.position, tree);
    const bool ended = touch.phase == TouchPhase::kEnded;
    if (ended || touch.phase == TouchPhase::kCancelled) {
      Release(it->second, touch.position, ended, tree);
      pointers_.erase(it);
    }
  }
  // Pointers whose touch vanished without an end.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (input.FindTouch(it->first)) {
      ++it;
      continue;
    }
    // Ends as cancelled at the last known position, so neither a click nor a drop follows.
    Release(it->second, it->second.event.position, false, tree);
    it = pointers_.erase(it);
  }
}

void PointerDispatcher::Press(std::int64_t id, Vec2 position, const UiTree& tree) {
  Pointer& p = pointers_[id];
  p.event.pointer_id = id;
  p.event.position = position;
  p.event.press_position = position;
  SceneObject* receiver = ReceiverAt(tree, position);
  Hover(p, receiver);
  p.event.pressed = receiver;
  Send(receiver, &Behaviour::PointerDown, p.event);
}

void PointerDispatcher::Move(Pointer& p, Vec2 position, const UiTree& tree) {
  p.event.delta = position - p.event.position;
  // A resting pointer gets no Drag and no new hover test.
  if (p.event.delta == Vec2(0.0f)) return;
  p.event.position = position;
  Hover(p, ReceiverAt(tree, position));
  if (!p.dragging && p.event.pressed &&
      glm::distance(position, p.event.press_position) >= kDragThreshold) {
    p.dragging = true;
    p.event.dragged = p.event.pressed;
    Send(p.event.dragged.get(), &Behaviour::DragBegin, p.event);
  }
  if (p.dragging) Send(p.event.dragged.get(), &Behaviour::Drag, p.event);
}

void PointerDispatcher::Release(Pointer& p, Vec2 position, bool completed, const UiTree& tree) {
  p.event.delta = position - p.event.position;
  p.event.position = position;
  SceneObject* pressed = p.event.pressed.get();
  Send(pressed, &Behaviour::PointerUp, p.event);
  // A cancelled pointer counts as over nothing, yet the pressed element still hears the up and,
  // after a drag, the drag end.
  SceneObject* under = completed ? ReceiverAt(tree, position) : nullptr;
  if (completed && !p.dragging && pressed && under == pressed) {
    Send(pressed, &Behaviour::PointerClick, p.event);
  }
  if (p.dragging) {
    if (completed) Send(under, &Behaviour::Drop, p.event);
    Send(p.event.dragged.get(), &Behaviour::DragEnd, p.event);
  }
  Hover(p, nullptr);
}

void PointerDispatcher::Hover(Pointer& p, SceneObject* now) {
  if (p.hovered.get() == now) return;
  Send(p.hovered.get(), &Behaviour::PointerExit, p.event);
  p.hovered = now;
  Send(now, &Behaviour::PointerEnter, p.event);
}

}  // namespace fl
