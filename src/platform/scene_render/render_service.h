#pragma once
// Draws the world: each frame it gathers the cameras, the light and every running renderer
// component (models, sprites, health bars, shadows, particles) into one Frame and hands it to the
// renderer. Made only by programs that draw.

#include "platform/core/world.h"
#include "platform/render/frame.h"
#include "platform/render/render_ids.h"
#include "platform/render/view_volumes.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fl {

class BlobShadowCaster;
class Camera;
class HealthBarDisplay;
class ModelRenderer;
class ParticleEffectComponent;
class Renderer;
class SceneLight;
class SpriteRenderer;
struct Model;

class RenderService : public WorldService {
 public:
  explicit RenderService(World& world) : world_(world) {}
  ~RenderService() override;
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  // The renderer that uploads and draws; it must outlive this service.
  void Attach(Renderer& renderer) { renderer_ = &renderer; }
  // While off, the frame's render moment draws nothing (a hidden window, a screenshot run).
  void SetPresenting(bool presenting) { presenting_ = presenting; }

  // Something else that draws (the interface toolkit's quads) adds itself to every frame.
  void AddFrameContributor(std::function<void(Frame&)> contributor);

  // data/pictures/NAME.png as a texture, loaded once; white when it cannot be read, and
  // until a renderer is attached.
  TextureId Picture(std::string_view name);

  // Gathers what the world shows now.
  const Frame& BuildFrame();
  // Draws BuildFrame into the window, which is the screen's size.
  void Render() override;

 private:
  // A model's meshes and part pictures on the GPU, uploaded on its first use.
  struct ModelOnGpu {
    std::vector<MeshId> meshes;       // one per part
    std::vector<TextureId> pictures;  // one per part
    float reach = 0.0f;               // about the model's origin, with room for animation
  };
  const ModelOnGpu& Upload(std::string_view name, const Model& model);
  // Upload's answer for the renderer's built model, found by the model's address (the world's
  // model library keeps each model for the world's life) instead of by its name.
  const ModelOnGpu& GpuModelOf(const ModelRenderer& renderer);
  // Picture, with the few names sprites used last looked up first.
  TextureId SpritePicture(const std::string& name);
  void AddModels();
  void AddFlatItems();
  // The live particles of every running effect; their density follows the quality level.
  void AddParticles();

  World& world_;
  Renderer* renderer_ = nullptr;
  bool presenting_ = true;
  Frame frame_;
  std::vector<const Camera*> cameras_;  // this frame's, kept to spare the allocations
  std::vector<const ParticleEffectComponent*> shown_effects_;  // likewise
  ViewVolumes shown_;                                          // what this frame's cameras can show
  std::vector<const SceneObject*> posed_;  // a model's parts whose world matrix is current
  std::unordered_map<const Model*, const ModelOnGpu*> gpu_of_model_;
  struct LastModel {
    const Model* model = nullptr;
    const ModelOnGpu* gpu = nullptr;
  } last_model_;
  struct RecentPicture {
    const std::string* name = nullptr;  // a key of pictures_
    TextureId id = TextureId::kWhite;
  };
  std::array<RecentPicture, 4> recent_pictures_{};
  std::vector<std::function<void(Frame&)>> contributors_;
  std::map<std::string, ModelOnGpu, std::less<>> models_;
  std::map<std::string, TextureId, std::less<>> pictures_;
};

}  // namespace fl
