#pragma once
// Turns a laid-out interface into quads for the renderer, in the tree's order: images as
// picture quads (partial fills as cut quads or, for radial fills, as vertical strips), labels
// as glyph quads from the shaped text. World canvases give camera-facing sprites instead.

#include <functional>
#include <optional>

#include "platform/core/references.h"
#include "platform/render/frame.h"
#include "platform/ui/label_shaper.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_tree.h"

namespace fl {

class UiPainter {
 public:
  static constexpr int kRadialStrips = 32;
  using PictureLookup = std::function<TextureId(const AssetRef&)>;

  explicit UiPainter(LabelShaper& shaper) : shaper_(shaper) {}
  // Without one, pictures draw as solid colour.
  void SetPictureLookup(PictureLookup lookup) { lookup_ = std::move(lookup); }

  void Paint(const UiTree& tree, Frame& frame);
  // The label shaped at its on-screen pixel size, wrapped at its rectangle's width.
  LabelLayout Shape(const UiLabel& label, const UiElement& element);

 private:
  void PaintImage(const UiElement& element, Frame& frame);
  void PaintLabel(const UiElement& element, const LabelLayout& text, Frame& frame);

  LabelShaper& shaper_;
  PictureLookup lookup_;
};

}  // namespace fl
