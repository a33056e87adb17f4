#pragma once
// A rectangle of an interface tree, placed inside its parent's rectangle (or the canvas).
// The anchors pick two points of the parent as fractions of its size; `size` is added to the
// span between them, so with equal anchors it is simply the size. The pivot (a fraction of the
// rectangle) sits at the anchors' point given by the pivot plus `anchoredPosition`. The
// object's local scale scales the rectangle and its children about the pivot. The object's
// transform position is not used: an element's place is its rectangle.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/frame.h"
#include "platform/ui/ui_frame.h"

namespace fl {

class TypeTable;

class UiRect : public Behaviour {
 public:
  static void Register(TypeTable& table);

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size{100.0f};
  Vec2 anchoredPosition{0.0f};

  // The object's local scale.
  Vec3 local_scale() const;
  void set_local_scale(Vec3 scale);

  // Places the rectangle in `parent`; the results below hold until the next layout.
  void LayOut(const UiFrame& parent);
  const UiFrame& frame() const { return frame_; }
  // In canvas space: screen pixels, origin bottom-left, for a screen canvas.
  const ScreenRect& rect() const { return rect_; }
  bool Contains(Vec2 point) const;

  // The pivot in canvas space (z is 0). Setting it moves anchoredPosition to match.
  Vec3 position() const { return Vec3(frame_.origin, 0.0f); }
  void set_position(Vec3 position);

 private:
  UiFrame frame_;
  ScreenRect rect_;
  Vec2 parent_scale_{1.0f};
};

}  // namespace fl
