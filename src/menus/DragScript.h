#pragma once
// Dragging one unit icon of the barracks: an icon of a kind the side has follows the finger,
// carries its kind to the troop slot it is dropped on, and goes back to its place when the
// drag ends. A locked icon stays where it is and carries nothing.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

namespace fl {
class UiButton;
class UiImage;
}  // namespace fl

class DragScript : public fl::Behaviour {
 public:
  fl::Ref<fl::UiImage> myimage;
  fl::Ref<fl::UiButton> mybutton;
  int myID = 0;  // 1 … 8 from the object's name "unitbutton1" … "unitbutton8"
  fl::Vec3 myzero{0.0f};
  fl::TemplateRef menuClick;

  // The kind a drop of this icon puts in a slot: its kind when the side has it, else 0.
  int CarriedKind() const;

  void Created() override;
  void PointerDown(const fl::PointerEvent& event) override;
  void DragBegin(const fl::PointerEvent& event) override;
  void Drag(const fl::PointerEvent& event) override;
  void DragEnd(const fl::PointerEvent& event) override;

  static void Register(fl::TypeTable& table);
};
