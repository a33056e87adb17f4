#pragma once
// What a frame can show: the view of each of its cameras, and the sun's shadow volume, whose
// casters may lie outside every view and still darken what is in one.

#include "platform/render/frame.h"
#include "platform/render/frustum.h"

#include <glm/glm.hpp>

#include <vector>

namespace fl {

class ViewVolumes {
 public:
  // The frame's cameras on a screen of that size, and the sun's volume when shadows are drawn.
  void Gather(const Frame& frame, glm::vec2 screenSize, bool shadows);
  // With no camera nothing is left out: what the frame is for is not known yet.
  bool Touches(glm::vec3 centre, float radius) const {
    if (volumes_.empty()) return true;
    for (const Frustum& volume : volumes_) {
      if (volume.Touches(centre, radius)) return true;
    }
    return false;
  }

 private:
  std::vector<Frustum> volumes_;
};

}  // namespace fl
