/*
 * Draws a Frame into offscreen targets and delivers the picture to the window, an Image or a PNG.
 * Compose does the drawing in a fixed order: sun depth map, each camera into the scene target, a
 * resolving blit, optional grading, then the UI on top. It leaves parts_->composed pointing at the
 * finished target, or null if a target could not be made, and the methods that show or read the
 * last picture start from that pointer.
 */
#include "platform/render/renderer.h"

#include "platform/core/log.h"
#include "platform/render/camera_math.h"
#include "platform/render/camera_uniforms.h"
#include "platform/render/frustum.h"
#include "platform/render/full_screen_triangle.h"
#include "platform/render/instance_batcher.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/mesh_store.h"
#include "platform/render/post_process.h"
#include "platform/render/quad_pass.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_program.h"
#include "platform/render/shader_sources.h"
#include "platform/render/shadow_map.h"
#include "platform/render/texture_store.h"
#include "platform/render/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fl {

struct Renderer::Parts {
  MeshStore meshes;
  TextureStore textures;
  MeshPass meshPass;
  QuadPass quadPass;
  UiPass uiPass;
  PostProcess postProcess;
  ShaderProgram sky{"sky", shaders::kFullScreenVertex, shaders::kSkyFragment};
  FullScreenTriangle triangle;
  ShadowMap shadowMap;
  InstanceBatcher batcher;
  RenderTarget scene;
  RenderTarget resolved;
  RenderTarget graded;
  // Points at resolved or graded in this same struct, so it owns nothing and stays valid while
  // Parts lives.
  const RenderTarget* composed = nullptr;
  RenderQuality quality = QualityForLevel(1);
  float renderScale = 1.0f;
  RenderStats stats;

  bool IsValid() const {
    return meshPass.IsValid() && quadPass.IsValid() && uiPass.IsValid() && postProcess.IsValid() &&
           sky.IsValid();
  }
};

std::unique_ptr<Renderer> Renderer::Create() {
  auto parts = std::make_unique<Parts>();
  if (!parts->IsValid()) {
    log::Error("The renderer cannot start: a GL program failed (see above)");
    return nullptr;
  }
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  return std::unique_ptr<Renderer>(new Renderer(std::move(parts)));
}

Renderer::Renderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defined here because unique_ptr needs the complete Parts type to delete it, and the header only
// declares it.
Renderer::~Renderer() = default;

MeshId Renderer::UploadMesh(const Mesh& mesh) {
  return parts_->meshes.Upload(mesh);
}
void Renderer::ReleaseMesh(MeshId id) {
  parts_->meshes.Release(id);
}
TextureId Renderer::CreateTexture(const Image& image) {
  return parts_->textures.Create(image);
}
TextureId Renderer::LoadTexture(const std::filesystem::path& pngFile) {
  return parts_->textures.Load(pngFile);
}
bool Renderer::UpdateTexture(TextureId id, const Image& image) {
  return parts_->textures.Update(id, image);
}
void Renderer::ReleaseTexture(TextureId id) {
  parts_->textures.Release(id);
}

void Renderer::SetQuality(int level) {
  parts_->quality = QualityForLevel(level);
}
const RenderQuality& Renderer::Quality() const {
  return parts_->quality;
}
void Renderer::SetRenderScale(float scale) {
  // std::clamp would let NaN through, and converting that to a pixel size is undefined, so
  // non-finite input becomes full scale.
  parts_->renderScale = std::isfinite(scale) ? std::clamp(scale, 0.1f, 1.0f) : 1.0f;
}
float Renderer::RenderScale() const {
  return parts_->renderScale;
}
const RenderStats& Renderer::LastFrameStats() const {
  return parts_->stats;
}
glm::ivec2 Renderer::RenderSize() const {
  return parts_->composed ? parts_->composed->Size() : glm::ivec2(0);
}

void Renderer::RenderToWindow(const Frame& frame, glm::ivec2 windowSize) {
  // Returns before Compose, so the previous picture and its statistics stay readable while the
  // window has no area.
  if (windowSize.x <= 0 || windowSize.y <= 0) return;
  // A 1366 x 768 window at scale 0.7 gives 956.2 x 537.6, rounded to 956 x 538. The floor of 1
  // keeps a tiny window from rounding down to an empty target.
  const glm::ivec2 target =
      glm::max(glm::ivec2(glm::round(glm::vec2(windowSize) * parts_->renderScale)), glm::ivec2(1));
  Compose(frame, glm::vec2(windowSize), target);
  if (parts_->composed) parts_->composed->BlitTo(0, windowSize);
}

// Ignores the render scale. The result is an empty Image when Compose could not make its targets.
Image Renderer::RenderToImage(const Frame& frame, glm::ivec2 size) {
  Compose(frame, glm::vec2(size), glm::max(size, glm::ivec2(1)));
  return ReadComposedFrame();
}

void Renderer::Compose(const Frame& frame, glm::vec2 screenSize, glm::ivec2 targetSize) {
  Parts& p = *parts_;
  // Reset before anything can fail, so an early return leaves no stale picture or counts behind.
  p.stats = {};
  p.composed = nullptr;
  p.textures.SyncGlyphAtlas(frame.glyphAtlas);

  if (!p.scene.Ensure({.size = targetSize, .samples = p.quality.msaaSamples, .depth = true})) {
    log::Warning("Drawing without multisampling");
    // Written back into the stored quality, so later frames don't retry the failed format until
    // SetQuality is called again.
    p.quality.msaaSamples = 0;
    if (!p.scene.Ensure({.size = targetSize, .samples = 0, .depth = true})) return;
  }
  // The single-sampled copy is needed even without multisampling, since post-processing samples it
  // as a texture and glReadPixels cannot read a multisampled framebuffer.
  if (!p.resolved.Ensure({.size = targetSize, .samples = 0, .depth = false})) return;

  SunShadow shadow;
  // Begin comes last so the depth target is touched only when shadows are wanted. If it fails, the
  // frame is still drawn, just without shadows.
  if (p.quality.shadowMaps && !frame.cameras.empty() && p.shadowMap.Begin()) {
    shadow = {p.shadowMap.DepthTexture(), SunViewProjection(frame.cameras[0], frame.lighting)};
    p.batcher.Build(frame.meshes, frame.cameras[0].layerMask);
    p.meshPass.Upload(p.batcher);
    p.meshPass.DrawDepth(p.batcher, p.meshes, shadow.lightViewProjection, p.stats);
  }

  p.scene.Bind();
  // glClear obeys the scissor box and the depth mask, so state left by earlier drawing could
  // otherwise keep part of the target from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
    const CameraView& camera = frame.cameras[i];
    const glm::vec4 pixels = glm::round(ViewportPixels(camera, glm::vec2(targetSize)));
    // Besides saving work, this keeps a zero height out of the aspect ratio below.
    if (pixels.z < 1.0f || pixels.w < 1.0f) continue;
    glViewport(GLint(pixels.x), GLint(pixels.y), GLsizei(pixels.z), GLsizei(pixels.w));
    glScissor(GLint(pixels.x), GLint(pixels.y), GLsizei(pixels.z), GLsizei(pixels.w));
    // The viewport does not limit glClear, only the scissor box does. Without it a second camera's
    // clear would wipe the first one's picture.
    glEnable(GL_SCISSOR_TEST);

    if (camera.background == CameraBackground::kClearColor) {
      const glm::vec4& c = camera.clearColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
      // Depth always starts fresh, so nothing an earlier camera drew can hide this one's objects,
      // while the colour beneath is kept.
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (camera.background == CameraBackground::kSkyGradient) {
      // With the depth test off GL writes no depth either, so the sky triangle cannot hide the
      // meshes drawn after it.
      glDisable(GL_DEPTH_TEST);
      p.sky.Use();
      p.sky.Set("uTop", camera.skyTop);
      p.sky.Set("uBottom", camera.skyBottom);
      p.triangle.Draw(p.stats);
    }

    const CameraUniforms uniforms = CameraUniforms::Of(camera, pixels.z / pixels.w);
    // The shadow pass above keeps what lies outside the view, since it may cast into it.
    const Frustum view = Frustum::Of(uniforms.viewProjection);
    // Culls by bounding sphere in world space. The radius grows by the longest axis, so a mesh of
    // radius 2 stretched by 1, 3, 1 is tested with radius 6 and is not dropped too early.
    // Instances whose mesh id is not in the store are left out.
    p.batcher.Build(frame.meshes, camera.layerMask, [&](MeshId id, const InstanceData& instance) {
      const GpuMesh* mesh = p.meshes.Find(id);
      if (!mesh) return false;
      const glm::mat4 m(instance.model);
      return view.Touches(glm::vec3(m * glm::vec4(mesh->centre, 1.0f)),
                          mesh->radius * LongestAxis(m));
    });
    p.meshPass.Upload(p.batcher);
    // Summed over cameras, so an object seen by two of them counts twice.
    p.stats.meshInstances += p.batcher.InstanceCount();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The shadow map was fitted to the first camera's view, so the others are drawn without it.
    p.meshPass.Draw(p.batcher, p.meshes, p.textures, uniforms, frame.lighting,
                    i == 0 ? shadow : SunShadow{}, p.stats);
    // Quads carry alpha while meshes are opaque, so they follow the meshes they must blend over.
    p.quadPass.Draw(frame, camera.layerMask, p.textures, uniforms, p.stats);
  }
  // Blits are clipped by the scissor box too. Left on, only the last camera's rectangle would
  // reach the resolved target.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);

  p.scene.BlitTo(p.resolved.Framebuffer(), targetSize);
  const RenderTarget* composed = &p.resolved;
  // If the graded target cannot be made, the ungraded picture is used instead of losing the frame.
  if (frame.postProcess.enabled && p.graded.Ensure({.size = targetSize, .depth = false})) {
    p.postProcess.Apply(p.resolved.ColorTexture(), frame.postProcess, p.graded, p.stats);
    composed = &p.graded;
  }
  // The UI goes on after grading, so bloom, tint and vignette leave it unchanged.
  composed->Bind();
  p.uiPass.Draw(frame.ui, screenSize, targetSize, p.textures, p.stats);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  p.composed = composed;
}

// Reads the offscreen target rather than the window, so the size is the render size and nothing
// needs to be on display. Returns an empty Image when no frame has been composed.
Image Renderer::ReadComposedFrame() const {
  const RenderTarget* composed = parts_->composed;
  if (!composed) return {};
  const glm::ivec2 size = composed->Size();
  Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, composed->Framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run bottom to top; pictures run top to bottom.
  const std::size_t rowBytes = std::size_t(size.x) * 4;
  std::vector<std::uint8_t> row(rowBytes);
  // Swaps rows from both ends towards the middle. With 5 rows, 0 swaps with 4 and 1 with 3, and
  // row 2 stays put.
  for (int y = 0; y < size.y / 2; ++y) {
    std::uint8_t* top = &image.pixels[std::size_t(y) * rowBytes];
    std::uint8_t* bottom = &image.pixels[std::size_t(size.y - 1 - y) * rowBytes];
    std::memcpy(row.data(), top, rowBytes);
    std::memcpy(top, bottom, rowBytes);
    std::memcpy(bottom, row.data(), rowBytes);
  }
  return image;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& pngFile) const {
  return WritePng(ReadComposedFrame(), pngFile);
}

}  // namespace fl
