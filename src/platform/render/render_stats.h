#pragma once
// What the last frame cost the GPU front end.

#include <cstdint>

namespace fl {

struct RenderStats {
  std::uint32_t drawCalls = 0;
  std::uint64_t triangles = 0;
  std::uint32_t meshInstances = 0;

  void AddDraw(std::uint64_t triangleCount) {
    ++drawCalls;
    triangles += triangleCount;
  }
};

}  // namespace fl
