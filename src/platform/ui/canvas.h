#pragma once
// The root of an interface tree. A screen canvas lays its children out in reference pixels
// (1920 x 1080 by default) scaled by min(width / 1920, height / 1080), so the whole reference
// rectangle always fits the screen and on wide screens the height decides; edge anchors use
// the extra width. A world canvas lays out in its object's local units (one unit per
// reference pixel, centred on the object) and draws as sprites in the scene.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace fl {

class TypeTable;
struct UiFrame;

class Canvas final : public Behaviour {
 public:
  static void Register(TypeTable& table);

  bool worldSpace = false;
  int sortOrder = 0;  // higher draws above and takes the pointer first
  Vec2 referenceSize{1920.0f, 1080.0f};
  // Kept clear for notches and rounded corners: left, bottom, right, top, in reference pixels.
  Vec4 safeMargins{0.0f};

  void Created() override;

  // Reference pixels to screen pixels for a screen of this size.
  float ScaleFor(Vec2 screen) const;
  // The frame the canvas's children are laid out in.
  UiFrame RootFrame(Vec2 screen) const;
};

}  // namespace fl
