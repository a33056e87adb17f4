#pragma once
// The interface toolkit's part in the frame: lays out the active canvases for the screen,
// delivers pointer moments while services dispatch pointers, and appends the interface to
// the render frame. Headless, nothing is drawn, but layout and hit tests work the same.

#include <memory>
#include <optional>

#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/frame.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_tree.h"

namespace fl {

class UiService : public WorldService {
 public:
  explicit UiService(World& world) : world_(world) {}
  ~UiService() override;

  // The frame's input; without it no pointer moments are delivered.
  void SetInput(const InputState* input) { input_ = input; }
  void SetPictureLookup(UiPainter::PictureLookup lookup);

  void DispatchPointer() override;

  // Lays out every canvas for the current screen size.
  const UiTree& Layout();
  // Some interface element under this screen point takes the pointer, so a tap there must
  // not reach the scene's colliders.
  bool BlocksPointer(Vec2 point);
  // The interface's quads, in drawing order, and the glyph atlas they use.
  void AppendUiQuads(Frame& frame);
  // The label as it would be drawn now; null when it is not on an active canvas.
  std::optional<LabelLayout> ShapeLabel(const UiLabel& label);

 private:
  UiPainter& Painter();

  World& world_;
  const InputState* input_ = nullptr;
  UiTree tree_;
  PointerDispatcher dispatcher_;
  UiPainter::PictureLookup lookup_;
  std::unique_ptr<LabelShaper> shaper_;  // fonts load on the first label
  std::unique_ptr<UiPainter> painter_;
};

}  // namespace fl
