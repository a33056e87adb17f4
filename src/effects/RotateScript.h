#pragma once
// Spins its object about its own z axis, half a turn a second, except while the
// battle is paused.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class RotateScript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void EveryFrame() override;

 private:
  float Rychlost = 180.0f;  // [Units: degrees per second]
};
