/*
 * Computes where a rectangle lies from its parent's frame and answers questions about the result.
 * LayOut writes frame_, which the children are laid out in, and rect_, which Contains tests; a
 * parent must therefore be laid out before its children.
 */
#include "platform/ui/ui_rect.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {

void UiRect::Register(TypeTable& table) {
  table.Type<UiRect>("UiRect")
      .Field("anchorMin", &UiRect::anchorMin)
      .Field("anchorMax", &UiRect::anchorMax)
      .Field("pivot", &UiRect::pivot)
      .Field("size", &UiRect::size)
      .Field("anchoredPosition", &UiRect::anchoredPosition);
}

Vec3 UiRect::local_scale() const {
  return object().local_scale();
}

void UiRect::set_local_scale(Vec3 scale) {
  object().set_local_scale(scale);
}

void UiRect::LayOut(const UiFrame& parent) {
  // In a parent 800 wide, anchors 0 and 1 with size -20 and a centred pivot give a span of 800, a
  // width of 780 and a pivot at 400, so the box runs from 10 to 790.
  const Vec2 anchor_low = parent.min + anchorMin * parent.size;
  const Vec2 span = parent.min + anchorMax * parent.size - anchor_low;
  const Vec2 resolved = span + size;
  const Vec2 pivot_local = anchor_low + span * pivot + anchoredPosition;
  parent_scale_ = parent.scale;
  frame_.origin = parent.ToCanvas(pivot_local);
  frame_.scale = parent.scale * Vec2(local_scale());
  frame_.min = -resolved * pivot;
  frame_.size = resolved;
  const Vec2 a = frame_.ToCanvas(frame_.min);
  const Vec2 b = frame_.ToCanvas(frame_.min + frame_.size);
  // A negative scale swaps the two corners, so they are sorted to keep the size positive.
  rect_.position = glm::min(a, b);
  rect_.size = glm::abs(b - a);
}

bool UiRect::Contains(Vec2 point) const {
  const Vec2 low = rect_.position;
  const Vec2 high = rect_.position + rect_.size;
  return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
}

void UiRect::set_position(Vec3 position) {
  const Vec2 target(position);
  const Vec2 moved = target - frame_.origin;
  // A move of 10 under a parent scale of 2 changes anchoredPosition by 5. On an axis with zero
  // scale it cannot be derived and stays as it was.
  if (parent_scale_.x != 0.0f) anchoredPosition.x += moved.x / parent_scale_.x;
  if (parent_scale_.y != 0.0f) anchoredPosition.y += moved.y / parent_scale_.y;
  frame_.origin = target;
  rect_.position += moved;
}

}  // namespace fl
