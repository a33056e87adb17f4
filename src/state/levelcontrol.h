#pragma once
// The main menu's controller; for now only its money refresh request.

#include "platform/core/behaviour.h"

class levelcontrol : public fl::Behaviour {
 public:
  // Any object may ask the main menu to redraw its money labels on the next frame.
  static inline bool updateprachy = false;
};
