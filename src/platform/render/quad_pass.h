#pragma once
// The frame's world-space quads: blob shadows, sprites, health bars and particles, each kind
// (and each sprite texture) one instanced draw. Needs a current GL context.

#include "platform/render/camera_uniforms.h"
#include "platform/render/frame.h"
#include "platform/render/render_stats.h"
#include "platform/render/shader_program.h"
#include "platform/render/texture_store.h"

#include <glm/glm.hpp>

#include <vector>

namespace fl {

// One quad as the vertex shader reads it.
struct QuadInstance {
  glm::vec4 centerMode;     // xyz centre, w = kind of quad
  glm::vec4 sizeFillAngle;  // width, height, fill, rotation in radians
  glm::vec4 color;
  glm::vec4 extra;  // uv rect of sprites, back colour of health bars
};

class QuadPass {
 public:
  QuadPass();
  ~QuadPass();
  QuadPass(const QuadPass&) = delete;
  QuadPass& operator=(const QuadPass&) = delete;

  bool IsValid() const { return program_.IsValid(); }

  // Blob shadows go first so that sprites and bars lie over them; none of them writes depth.
  void Draw(const Frame& frame, std::uint32_t layerMask, const TextureStore& textures,
            const CameraUniforms& camera, RenderStats& stats);

 private:
  struct Segment {
    TextureId texture;
    std::uint32_t first;
    std::uint32_t count;
  };
  void Gather(const Frame& frame, std::uint32_t layerMask);

  ShaderProgram program_;
  GLuint vertexArray_ = 0;
  GLuint cornerBuffer_ = 0;
  GLuint instanceBuffer_ = 0;
  std::vector<QuadInstance> instances_;
  std::vector<Segment> segments_;
  std::vector<const Sprite*> sprites_;
};

}  // namespace fl
