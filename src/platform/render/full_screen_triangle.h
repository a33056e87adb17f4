#pragma once
// Covers the bound viewport with one triangle (positions made in the vertex shader).

#include "platform/render/render_stats.h"

#include <epoxy/gl.h>

namespace fl {

class FullScreenTriangle {
 public:
  FullScreenTriangle() { glGenVertexArrays(1, &vertexArray_); }
  ~FullScreenTriangle() { glDeleteVertexArrays(1, &vertexArray_); }
  FullScreenTriangle(const FullScreenTriangle&) = delete;
  FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;

  void Draw(RenderStats& stats) const {
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.AddDraw(1);
  }

 private:
  GLuint vertexArray_ = 0;
};

}  // namespace fl
