#pragma once
// Screen-space quads over the scene, in submission order. Consecutive quads that share a picture
// and a clip rectangle are one draw. Needs a current GL context.

#include "platform/render/frame.h"
#include "platform/render/render_stats.h"
#include "platform/render/shader_program.h"
#include "platform/render/texture_store.h"

#include <glm/glm.hpp>

#include <vector>

namespace fl {

struct UiVertex {
  glm::vec2 position;  // target pixels
  glm::vec2 uv;
  glm::vec4 color;
  float glyph;  // 1 = sample the glyph atlas
};

class UiPass {
 public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  bool IsValid() const { return program_.IsValid(); }

  // Screen pixels are scaled by targetSize / screenSize onto the bound target.
  void Draw(const std::vector<UiQuad>& quads, glm::vec2 screenSize, glm::ivec2 targetSize,
            const TextureStore& textures, RenderStats& stats);

 private:
  struct Batch {
    GLuint texture;
    std::optional<ScreenRect> clip;
    std::uint32_t first;
    std::uint32_t count;
  };

  ShaderProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<UiVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace fl
