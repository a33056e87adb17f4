#pragma once
// The interface toolkit's part in the frame: lays out the active canvases for the screen,
// delivers pointer moments while services dispatch pointers, tells the input service which
// points it covers (so taps there do not reach colliders), and adds the interface to every
// render frame when the program draws (a render service exists when this service is made,
// or by its first render moment). The first canvas makes it. Headless, nothing is drawn,
// but layout and hit tests work the same.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/world.h"
#include "platform/render/frame.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_tree.h"

namespace fl {

class UiService : public WorldService {
 public:
  explicit UiService(World& world);
  ~UiService() override;

  // Where image pictures come from; once drawing, the render service's pictures by default.
  void SetPictureLookup(UiPainter::PictureLookup lookup);

  void DispatchPointer() override;
  void Render() override { JoinRenderService(); }

  // Lays out every canvas for the current screen size.
  const UiTree& Layout();
  // Some interface element under this screen point takes the pointer, so a tap there must
  // not reach the scene's colliders.
  bool BlocksPointer(Vec2 point);
  // The centre of the active element an input script names (see input_script.h); empty, with
  // `error` saying why, when none or more than one matches.
  std::optional<Vec2> Locate(const std::string& target, std::string& error);
  // The interface's quads, in drawing order, and the glyph atlas they use.
  void AppendUiQuads(Frame& frame);
  // The label as it would be drawn now; null when it is not on an active canvas.
  std::optional<LabelLayout> ShapeLabel(const UiLabel& label);

 private:
  UiPainter& Painter();
  void JoinRenderService();

  World& world_;
  bool drawing_ = false;
  UiTree tree_;
  PointerDispatcher dispatcher_;
  UiPainter::PictureLookup lookup_;
  std::unique_ptr<LabelShaper> shaper_;  // fonts load on the first label
  std::unique_ptr<UiPainter> painter_;
};

}  // namespace fl
