#pragma once
// A camera on a scene object: it looks along the object's forward. Cameras draw in order of
// depth; the one on the object tagged "MainCamera" is the main camera.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/camera_view.h"

#include <string>

namespace fl {

class TypeTable;
class World;

class Camera : public Behaviour {
 public:
  static void Register(TypeTable& table);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;      // [Units: wu] [Limit: > 0]
  float farClip = 1000.0f;
  std::string background = "sky";  // "sky", "color" or "depth"
  Vec4 clearColor{0.55f, 0.7f, 0.85f, 1.0f};
  Vec3 skyTop{0.38f, 0.58f, 0.82f};
  Vec3 skyBottom{0.82f, 0.86f, 0.84f};
  Vec3 fogColor{0.78f, 0.82f, 0.84f};
  float fogStart = 0.0f;  // [Units: wu] fogEnd <= fogStart = no fog
  float fogEnd = 0.0f;
  Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as shares of the screen
  int layerMask = -1;                     // bit n draws layer n
  float depth = 0.0f;                     // lower draws first

  // What the renderer needs, from the object's pose now.
  CameraView View() const;

  // The running camera on the object tagged "MainCamera", or null.
  static Camera* Main(World& world);
};

}  // namespace fl
