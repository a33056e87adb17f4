#pragma once
// Mirrors an element across its parent's centre line when the interface language reads right
// to left, so a row (No … Yes, a setting's name … its value) runs the way that reader expects:
// its place, its anchors and pivot, and a label's left or right alignment swap sides.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"
#include "platform/ui/label_shaper.h"

class RightToLeftMirror : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void BecameActive() override;

 private:
  // What the layout gave it, left to right; taken the first time it becomes active.
  bool started_ = false;
  float start_x_ = 0.0f;
  fl::Vec2 start_anchors_x_{0.5f};  // anchorMin.x, anchorMax.x
  float start_pivot_x_ = 0.5f;
  fl::HorizontalAlign start_alignment_ = fl::HorizontalAlign::kCentred;
};
