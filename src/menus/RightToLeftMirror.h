#pragma once
// Mirrors a button's place across its parent's centre line when the interface language reads
// right to left, so a row of answers (No … Yes) runs the way that reader expects.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class RightToLeftMirror : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void BecameActive() override;

 private:
  bool started_ = false;
  float start_x_ = 0.0f;  // the place the layout gave it, left to right
};
