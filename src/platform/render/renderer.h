#pragma once
// The OpenGL 3.3 renderer: meshes and textures are uploaded once, everything else is handed
// over each frame as a Frame. The scene and UI are drawn offscreen at the render scale's share of
// the window, graded if asked, and scaled into the window.

#include "platform/art/mesh.h"
#include "platform/render/frame.h"
#include "platform/render/image.h"
#include "platform/render/render_ids.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_stats.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <memory>

namespace fl {

class Renderer {
 public:
  // Needs a current OpenGL 3.3 core context. Null (with a logged reason) if a program fails.
  static std::unique_ptr<Renderer> Create();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  MeshId UploadMesh(const Mesh& mesh);
  void ReleaseMesh(MeshId id);
  TextureId CreateTexture(const Image& image);
  TextureId LoadTexture(const std::filesystem::path& pngFile);
  bool UpdateTexture(TextureId id, const Image& image);
  void ReleaseTexture(TextureId id);

  // Graphics level 0 … 2 (clamped).
  void SetQuality(int level);
  const RenderQuality& Quality() const;
  // Share of the window's size the frame is drawn at [Limit: 0.1 … 1].
  void SetRenderScale(float scale);
  float RenderScale() const;

  // Draws the frame and shows it in the current window framebuffer; screen pixels = window pixels.
  void RenderToWindow(const Frame& frame, glm::ivec2 windowSize);
  // Draws the frame at this size (scale 1) and returns the picture; screen pixels = image pixels.
  Image RenderToImage(const Frame& frame, glm::ivec2 size);

  // The last frame as composed (scene, grading and UI) at render resolution, rows from the top.
  Image ReadComposedFrame() const;
  bool SaveScreenshot(const std::filesystem::path& pngFile) const;

  const RenderStats& LastFrameStats() const;
  // Size of the offscreen picture of the last frame.
  glm::ivec2 RenderSize() const;

 private:
  struct Parts;
  explicit Renderer(std::unique_ptr<Parts> parts);
  void Compose(const Frame& frame, glm::vec2 screenSize, glm::ivec2 targetSize);

  std::unique_ptr<Parts> parts_;
};

}  // namespace fl
