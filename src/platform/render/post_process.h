#pragma once
// Bloom, colour grading and vignette over the composed scene. Needs a current GL context.

#include "platform/render/frame.h"
#include "platform/render/full_screen_triangle.h"
#include "platform/render/render_stats.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_program.h"

namespace fl {

class PostProcess {
 public:
  PostProcess();
  bool IsValid() const { return bright_.IsValid() && blur_.IsValid() && composite_.IsValid(); }
  // Reads the scene texture and writes the graded picture into output (bound afterwards).
  void Apply(GLuint sceneTexture, const PostProcessSettings& settings, RenderTarget& output,
             RenderStats& stats);

 private:
  ShaderProgram bright_;
  ShaderProgram blur_;
  ShaderProgram composite_;
  FullScreenTriangle triangle_;
  RenderTarget bloomA_;
  RenderTarget bloomB_;
};

}  // namespace fl
