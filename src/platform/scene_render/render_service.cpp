/*
 * Collects what the running components want drawn into one reusable frame and hands it to the
 * renderer. BuildFrame clears the frame, gathers the components, then adds cameras, lighting,
 * models, flat items and particles, and lets the contributors add theirs last. Meshes and textures
 * are uploaded on first need and cached by name until the destructor releases them. Without a
 * renderer a frame can still be built, but it gets no model meshes from here.
 */
#include "platform/scene_render/render_service.h"

#include "platform/art/mesh.h"
#include "platform/components/particle_effect_component.h"
#include "platform/components/particle_service.h"
#include "platform/core/screen.h"
#include "platform/data/resource_store.h"
#include "platform/render/renderer.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_render/blob_shadow_caster.h"
#include "platform/scene_render/health_bar_display.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/post_processing.h"
#include "platform/scene_render/scene_light.h"
#include "platform/scene_render/sprite_renderer.h"

#include <algorithm>

namespace fl {
namespace {

std::uint8_t LayerOf(const SceneObject& o) {
  // Clamping keeps the layer within the 32 bits of a layer mask: -1 becomes 0 and 40 becomes 31.
  return static_cast<std::uint8_t>(std::clamp(o.layer(), 0, 31));
}

ParticleLook LookOf(ParticleShape shape) {
  switch (shape) {
    case ParticleShape::kStreak:
      return ParticleLook::kStreak;
    case ParticleShape::kGroundRing:
      return ParticleLook::kGroundRing;
    case ParticleShape::kGroundCrater:
      return ParticleLook::kGroundCrater;
    case ParticleShape::kRound:
      break;
  }
  return ParticleLook::kSoft;
}

}  // namespace

// Models sharing a picture hold the same texture id, so textures are released through pictures_,
// once per name, and not through the models. The kNone and kWhite ids are placeholders used when
// there is nothing to upload, so they are skipped.
RenderService::~RenderService() {
  if (!renderer_) return;
  for (const auto& [name, model] : models_) {
    for (MeshId id : model.meshes) {
      if (id != MeshId::kNone) renderer_->ReleaseMesh(id);
    }
  }
  for (const auto& [name, id] : pictures_) {
    if (id != TextureId::kWhite) renderer_->ReleaseTexture(id);
  }
}

void RenderService::AddFrameContributor(std::function<void(Frame&)> contributor) {
  contributors_.push_back(std::move(contributor));
}

void RenderService::GatherRunning() {
  // The lists hold plain pointers, so they are refilled for every frame; clearing keeps their
  // capacity.
  running_.cameras.clear();
  running_.lights.clear();
  running_.models.clear();
  running_.sprites.clear();
  running_.health_bars.clear();
  running_.shadows.clear();
  // An object being removed at the end of this frame is no longer drawn.
  const auto gather = [this]<typename T>(std::vector<const T*>& into) {
    world_.ForEachRunning<T>([&into](const T& b) {
      if (!b.object().destroying()) into.push_back(&b);
    });
  };
  gather(running_.cameras);
  gather(running_.lights);
  gather(running_.models);
  gather(running_.sprites);
  gather(running_.health_bars);
  gather(running_.shadows);
}

// Returns a reference to the member frame, whose contents last until the next call. Lighting and
// post-processing are reset first, so a light or grade that has gone leaves nothing behind.
const Frame& RenderService::BuildFrame() {
  frame_.Clear();
  frame_.lighting = Lighting{};
  frame_.postProcess = PostProcessSettings{};

  GatherRunning();
  std::vector<const Camera*>& cameras = running_.cameras;
  // A stable sort keeps cameras of equal depth in the order they were gathered.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* c : cameras) frame_.cameras.push_back(c->View());
  // The grade belongs to the main camera, or else to the one drawn last.
  const Camera* graded = Camera::Main(world_);
  if (!graded && !cameras.empty()) graded = cameras.back();
  if (graded) {
    if (const auto* post = graded->object().Get<PostProcessing>(); post && post->running()) {
      frame_.postProcess = post->Settings();
    }
  }
  // Only the first gathered light is applied; with none, the default lighting stays.
  if (!running_.lights.empty()) running_.lights.front()->Apply(frame_.lighting);
  AddModels();
  AddFlatItems();
  AddParticles();
  for (const auto& contribute : contributors_) contribute(frame_);
  return frame_;
}

void RenderService::Render() {
  // Returning here also skips building the frame, so contributors are not called while nothing is
  // presented.
  if (!renderer_ || !presenting_) return;
  renderer_->RenderToWindow(BuildFrame(), {Screen::width(), Screen::height()});
}

void RenderService::AddModels() {
  for (const ModelRenderer* r : running_.models) {
    if (!r->built()) continue;
    const std::vector<ModelPart>& model = r->built()->parts;
    const ModelOnGpu& gpu = Upload(r->built_name(), *r->built());
    const std::vector<MeshId>& ids = gpu.meshes;
    // The smallest of the three sizes keeps every index below in range. Upload gives empty lists
    // without a renderer, which makes the count 0.
    const std::size_t count = std::min({ids.size(), r->parts().size(), model.size()});
    // A part's world matrix is its parent part's times its own, so each part builds on the
    // one worked out before it instead of walking up to the root again.
    part_matrices_.resize(count);
    const Mat4 root = r->object().world_matrix();
    const Vec4 tint = r->DrawTint();
    for (std::size_t i = 0; i < count; ++i) {
      const SceneObject* part = r->parts()[i].get();
      if (!part) continue;
      const int parent = model[i].parent;
      // Only a parent earlier in the list has its matrix ready: part 2 may build on part 0 or 1,
      // but not on part 3.
      const bool in_model = parent < static_cast<int>(i);
      const SceneObject* above = parent < 0 ? &r->object()
                                 : in_model ? r->parts()[static_cast<std::size_t>(parent)].get()
                                            : nullptr;
      // The shortcut holds only while the part object still hangs under its model parent. If it
      // was moved elsewhere, or the parent object is gone, it asks for its own world matrix, so
      // the entry a missing parent left unset is never read.
      part_matrices_[i] =
          above && part->parent() == above
              ? (parent < 0 ? root : part_matrices_[static_cast<std::size_t>(parent)]) *
                    part->local_matrix()
              : part->world_matrix();
      // Tested after the matrix is stored, because children may need the matrix of a part that has
      // no mesh of its own.
      if (ids[i] == MeshId::kNone || !part->active_in_hierarchy()) continue;
      frame_.meshes.push_back({.mesh = ids[i],
                               .model = part_matrices_[i],
                               .tint = tint,
                               .texture = gpu.pictures[i],
                               .layer = LayerOf(*part)});
    }
  }
}

void RenderService::AddFlatItems() {
  for (const SpriteRenderer* s : running_.sprites) {
    const SceneObject& o = s->object();
    const Vec3 scale = o.lossy_scale();
    // A sprite lying on the ground spans x and z, a standing one x and y. With size (1, 2) and
    // scale (2, 3, 4), it measures 2 by 8 on the ground and 2 by 6 upright.
    frame_.sprites.push_back(
        {.texture = s->picture.empty() ? TextureId::kWhite : Picture(s->picture.name),
         .position = o.position(),
         .size = s->size * Vec2(scale.x, s->flatOnGround ? scale.z : scale.y),
         .color = s->color,
         .rotationDegrees = s->rotation,
         .facing = s->flatOnGround ? SpriteFacing::kGround : SpriteFacing::kCamera,
         .layer = LayerOf(o)});
  }
  for (const HealthBarDisplay* h : running_.health_bars) {
    // The offset is added in world axes, so turning or scaling the object does not move the bar
    // around it.
    frame_.healthBars.push_back({.position = h->object().position() + h->offset,
                                 .size = h->size,
                                 .fill = std::clamp(h->fill, 0.0f, 1.0f),
                                 .fillColor = h->fillColor,
                                 .backColor = h->backColor,
                                 .layer = LayerOf(h->object())});
  }
  for (const BlobShadowCaster* b : running_.shadows) {
    const SceneObject& o = b->object();
    const Vec3 p = o.position();
    const Vec3 scale = o.lossy_scale();
    // The shadow follows the object in x and z but stays at groundHeight when it jumps. The wider
    // horizontal scale sets the size: radius 0.5 with scale (2, 9, 3) gives 1.5.
    frame_.blobShadows.push_back({.position = {p.x, b->groundHeight, p.z},
                                  .radius = b->radius * std::max(scale.x, scale.z),
                                  .opacity = b->opacity,
                                  .layer = LayerOf(o)});
  }
}

void RenderService::AddParticles() {
  // Uses FindService and accepts null, so a world without particles simply adds none.
  const ParticleService* service = world_.FindService<ParticleService>();
  if (!service) return;
  for (const auto& effect : service->effects()) {
    if (!effect || !effect->running()) continue;
    const std::uint8_t layer = LayerOf(effect->object());
    const ParticleEffect& definition = effect->definition();
    const ParticleLook look = LookOf(definition.shape);
    // Velocities of local effects are in the emitter's frame.
    const Quat toWorld = definition.space == ParticleSpace::kLocal ? effect->object().rotation()
                                                                   : Quat(1.0f, 0.0f, 0.0f, 0.0f);
    for (const LiveParticle& p : effect->particles()) {
      if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
      // Only streaks get a trail: a velocity of (0, 0, 4) with stretch 0.5 gives one 2 units long,
      // turned by the emitter for local effects. Positions are passed on unchanged.
      const Vec3 trail =
          look == ParticleLook::kStreak ? toWorld * p.velocity * definition.stretch : Vec3(0.0f);
      frame_.particles.push_back({.position = p.position,
                                  .size = p.size,
                                  .color = p.color,
                                  .look = look,
                                  .trail = trail,
                                  .layer = layer});
    }
  }
}

// The two lists stay parallel to the model's parts, with kNone for a part without triangles and
// kWhite for one without a picture. The cache goes by name alone, so a name must keep meaning the
// same model while this service lives.
const RenderService::ModelOnGpu& RenderService::Upload(std::string_view name, const Model& model) {
  static const ModelOnGpu kNothing;
  if (!renderer_) return kNothing;
  if (auto it = models_.find(name); it != models_.end()) return it->second;
  ModelOnGpu gpu;
  for (const ModelPart& part : model.parts) {
    gpu.meshes.push_back(part.mesh.indices.empty() ? MeshId::kNone
                                                   : renderer_->UploadMesh(part.mesh));
    gpu.pictures.push_back(part.picture.empty() ? TextureId::kWhite : Picture(part.picture));
  }
  return models_.emplace(std::string(name), std::move(gpu)).first->second;
}

TextureId RenderService::Picture(std::string_view name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  // This white fallback is not cached, so the picture can still load once a renderer and a
  // resource store are there.
  if (!renderer_ || !ResourceStore::HasCurrent()) return TextureId::kWhite;
  const TextureId id = renderer_->LoadTexture(ResourceStore::Current().folder() / "pictures" /
                                              (std::string(name) + ".png"));
  // Whatever id LoadTexture returned is kept, so each name is loaded only once.
  pictures_.emplace(std::string(name), id);
  return id;
}

}  // namespace fl
