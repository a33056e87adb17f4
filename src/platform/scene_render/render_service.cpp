/*
 * Turns the world's running components into one Frame and draws it. BuildFrame sets the cameras,
 * grade and light first, then lets shown_ work out what those cameras can see, and the passes for
 * models, flat items and particles leave out what it does not touch. Meshes and pictures are
 * uploaded on first use and kept by name. Quicker lookups in front of those maps hold pointers
 * into them, which stay good because a std::map does not move its entries when it grows.
 */
#include "platform/scene_render/render_service.h"

#include "platform/art/mesh.h"
#include "platform/art/model_parts.h"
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
#include <cmath>

namespace fl {
namespace {

// Of a quad centred where it is drawn, however it turns to face the camera.
float HalfDiagonal(Vec2 size) {
  // The radius of the circle through the corners: a 3 by 4 quad gives 2.5.
  return 0.5f * glm::length(size);
}

// Keeps the layer within the 32 bits of a camera's mask: 40 becomes 31 and -1 becomes 0.
std::uint8_t LayerOf(const SceneObject& o) {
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

// Needs the attached renderer to be still alive. Without one there is nothing to give back, as
// both maps are filled only once a renderer is set.
RenderService::~RenderService() {
  if (!renderer_) return;
  for (const auto& [name, model] : models_) {
    for (MeshId id : model.meshes) {
      // Parts without geometry hold kNone and were never uploaded.
      if (id != MeshId::kNone) renderer_->ReleaseMesh(id);
    }
  }
  for (const auto& [name, id] : pictures_) {
    // A picture that could not be read is kept as kWhite, which is not an upload of its own.
    if (id != TextureId::kWhite) renderer_->ReleaseTexture(id);
  }
}

void RenderService::AddFrameContributor(std::function<void(Frame&)> contributor) {
  contributors_.push_back(std::move(contributor));
}

const Frame& RenderService::BuildFrame() {
  frame_.Clear();
  // The frame is reused, so without these resets the last light and grade would linger once their
  // components are gone.
  frame_.lighting = Lighting{};
  frame_.postProcess = PostProcessSettings{};

  // An object being removed at the end of this frame is no longer drawn. Only the cameras are
  // gathered, to be put in order; everything else is read straight from the world's lists.
  cameras_.clear();
  world_.ForEachRunning<Camera>([this](const Camera& c) {
    if (!c.object().destroying()) cameras_.push_back(&c);
  });
  // Stable, so cameras of equal depth keep the world's order and do not swap from frame to frame.
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* c : cameras_) frame_.cameras.push_back(c->View());
  // The grade belongs to the main camera, or else to the one drawn last.
  const Camera* graded = Camera::Main(world_);
  if (!graded && !cameras_.empty()) graded = cameras_.back();
  if (graded) {
    if (const auto* post = graded->object().Get<PostProcessing>(); post && post->running()) {
      frame_.postProcess = post->Settings();
    }
  }
  const SceneLight* light = nullptr;
  world_.ForEachRunning<SceneLight>([&light](const SceneLight& l) {
    // The first light in the world's order wins and later ones have no effect.
    if (!light && !l.object().destroying()) light = &l;
  });
  if (light) light->Apply(frame_.lighting);
  // Must follow the cameras, whose views it reads from the frame, and come before the Add passes,
  // which test against shown_.
  shown_.Gather(frame_, {Screen::width(), Screen::height()},
                renderer_ && renderer_->Quality().shadowMaps);
  AddModels();
  AddFlatItems();
  AddParticles();
  // Contributors run last, in the order they were added, on a frame that already holds the world's
  // items.
  for (const auto& contribute : contributors_) contribute(frame_);
  return frame_;
}

void RenderService::Render() {
  if (!renderer_ || !presenting_) return;
  renderer_->RenderToWindow(BuildFrame(), {Screen::width(), Screen::height()});
}

void RenderService::AddModels() {
  world_.ForEachRunning<ModelRenderer>([this](const ModelRenderer& r) {
    if (!r.built() || r.object().destroying()) return;
    const ModelOnGpu& gpu = GpuModelOf(r);
    const std::vector<ModelPart>& model = r.built()->parts;
    // The shortest of the three lists bounds every index below. With no renderer attached the mesh
    // list is empty, so count is 0 and nothing is added.
    const std::size_t count = std::min({gpu.meshes.size(), r.part_count(), model.size()});
    // A model wholly out of sight is neither posed nor handed over.
    const SceneObject* root = &r.object();
    // Asking for the root's matrix here also brings it up to date, which the parts directly under
    // it rely on in the loop.
    const Mat4& placed = root->world_matrix();
    // The reach is in the model's own units, so the object's scale stretches it: a reach of 2 on
    // an object scaled (1, 3, 1) is tested as 6. Column 3 of the matrix is the position.
    if (!shown_.Touches(Vec3(placed[3]), gpu.reach * LongestAxis(placed))) return;
    const Vec4 tint = r.DrawTint();
    // A model's parts come after their parents, so each part still hanging where the model
    // put it is posed from the parent posed just before it, without a walk up the chain.
    posed_.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
      const SceneObject* part = r.part(i);
      if (!part || !part->active_in_hierarchy()) continue;
      const int above = model[i].parent;
      const SceneObject* posed_parent = above < 0                ? root
                                        : std::size_t(above) < i ? posed_[std::size_t(above)]
                                                                 : nullptr;
      // The short way holds only if the parent was posed in this pass and the part still hangs
      // from it. A part moved under another object, or one whose parent was skipped, takes the
      // full world_matrix.
      const Mat4& world = posed_parent && part->parent() == posed_parent
                              ? part->world_matrix_after_parent()
                              : part->world_matrix();
      // Noted before the mesh test, so a part that has no mesh can still be the posed parent of
      // its children.
      posed_[i] = part;
      if (gpu.meshes[i] == MeshId::kNone) continue;
      frame_.meshes.Add(gpu.meshes[i], gpu.pictures[i], world, tint, LayerOf(*part));
    }
  });
}

void RenderService::AddFlatItems() {
  world_.ForEachRunning<SpriteRenderer>([this](const SpriteRenderer& s) {
    const SceneObject& o = s.object();
    // Wholly clear (a ground marker waiting to light up), it would blend to nothing.
    if (o.destroying() || s.color.a <= 0.0f) return;
    const Vec3 at = o.position();
    const Vec3 scale = o.lossy_scale();
    // A flat sprite's height runs along the ground, so it takes the z scale. A 1 by 1 sprite on an
    // object scaled (2, 3, 4) is 2 by 4 lying flat and 2 by 3 facing the camera.
    const Vec2 size = s.size * Vec2(scale.x, s.flatOnGround ? scale.z : scale.y);
    if (!shown_.Touches(at, HalfDiagonal(size))) return;
    frame_.sprites.push_back(
        {.texture = s.picture.empty() ? TextureId::kWhite : SpritePicture(s.picture.name),
         .position = at,
         .size = size,
         .color = s.color,
         .rotationDegrees = s.rotation,
         .facing = s.flatOnGround ? SpriteFacing::kGround : SpriteFacing::kCamera,
         .layer = LayerOf(o)});
  });
  world_.ForEachRunning<HealthBarDisplay>([this](const HealthBarDisplay& h) {
    const SceneObject& o = h.object();
    if (o.destroying()) return;
    // The offset is neither turned nor scaled with the object, and the bar's size ignores the
    // scale too.
    const Vec3 at = o.position() + h.offset;
    if (!shown_.Touches(at, HalfDiagonal(h.size))) return;
    frame_.healthBars.push_back({.position = at,
                                 .size = h.size,
                                 .fill = std::clamp(h.fill, 0.0f, 1.0f),
                                 .fillColor = h.fillColor,
                                 .backColor = h.backColor,
                                 .layer = LayerOf(o)});
  });
  world_.ForEachRunning<BlobShadowCaster>([this](const BlobShadowCaster& b) {
    const SceneObject& o = b.object();
    if (o.destroying()) return;
    const Vec3 p = o.position();
    const Vec3 scale = o.lossy_scale();
    // Only x and z follow the object, so the shadow stays at its height when the object rises.
    const Vec3 at{p.x, b.groundHeight, p.z};
    const float radius = b.radius * std::max(scale.x, scale.z);
    if (!shown_.Touches(at, std::abs(radius))) return;
    frame_.blobShadows.push_back(
        {.position = at, .radius = radius, .opacity = b.opacity, .layer = LayerOf(o)});
  });
}

void RenderService::AddParticles() {
  const ParticleService* service = world_.FindService<ParticleService>();
  if (!service) return;
  // Only awake effects have particles; those in sight are drawn in the order they were made.
  shown_effects_.clear();
  for (const auto& awake : service->awake()) {
    const ParticleEffectComponent* effect = awake.get();
    if (!effect || !effect->running() || effect->particles().empty()) continue;
    const ParticleReach reach = effect->reach();
    // One test covers the whole effect; its particles are not tested one by one.
    if (shown_.Touches(reach.centre, reach.radius)) shown_effects_.push_back(effect);
  }
  std::sort(shown_effects_.begin(), shown_effects_.end(),
            [](const ParticleEffectComponent* a, const ParticleEffectComponent* b) {
              return a->made() < b->made();
            });
  for (const ParticleEffectComponent* effect : shown_effects_) {
    const std::uint8_t layer = LayerOf(effect->object());
    const ParticleEffect& definition = effect->definition();
    const ParticleLook look = LookOf(definition.shape);
    // Velocities of local effects are in the emitter's frame.
    const Quat toWorld = definition.space == ParticleSpace::kLocal ? effect->object().rotation()
                                                                   : Quat(1.0f, 0.0f, 0.0f, 0.0f);
    for (const LiveParticle& p : effect->particles()) {
      if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
      // Only streaks have a trail. With no rotation, a velocity of (0, 4, 0) and a stretch of 0.5
      // give (0, 2, 0).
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

// Uploads a model once per name. Before a renderer is attached it answers with a shared empty
// entry and stores nothing, so the real upload still happens on the first call after Attach.
const RenderService::ModelOnGpu& RenderService::Upload(std::string_view name, const Model& model) {
  static const ModelOnGpu kNothing;
  if (!renderer_) return kNothing;
  if (auto it = models_.find(name); it != models_.end()) return it->second;
  ModelOnGpu gpu;
  // Animation slides a part a little off its joint (a hip dropping, a barrel recoiling).
  constexpr float kAnimationRoom = 0.5f;
  gpu.reach = ModelReach(model) + kAnimationRoom;
  for (const ModelPart& part : model.parts) {
    // Every part gets an entry in both lists, even with nothing to upload, so a part's index works
    // in all of them.
    gpu.meshes.push_back(part.mesh.indices.empty() ? MeshId::kNone
                                                   : renderer_->UploadMesh(part.mesh));
    gpu.pictures.push_back(part.picture.empty() ? TextureId::kWhite : Picture(part.picture));
  }
  return models_.emplace(std::string(name), std::move(gpu)).first->second;
}

// Tries the last model, then the map by address, then Upload by name. The renderer's built model
// must not be null, since null would match the still empty last_model_; AddModels skips such
// renderers first.
const RenderService::ModelOnGpu& RenderService::GpuModelOf(const ModelRenderer& r) {
  // The same model as the renderer before (a row of one kind) is the usual case.
  if (r.built() == last_model_.model) return *last_model_.gpu;
  if (auto it = gpu_of_model_.find(r.built()); it != gpu_of_model_.end()) {
    last_model_ = {r.built(), it->second};
    return *it->second;
  }
  const ModelOnGpu& gpu = Upload(r.built_name(), *r.built());
  // Nothing is kept until there is a renderer to upload to.
  if (renderer_) {
    gpu_of_model_.emplace(r.built(), &gpu);
    last_model_ = {r.built(), &gpu};
  }
  return gpu;
}

TextureId RenderService::SpritePicture(const std::string& name) {
  for (const RecentPicture& recent : recent_pictures_) {
    // Unused slots have a null name, so that is checked before comparing.
    if (recent.name && *recent.name == name) return recent.id;
  }
  const TextureId id = Picture(name);
  // The recent list keeps the address of the map's own key, because the caller's string may be
  // gone by the next lookup.
  const auto it = pictures_.find(name);
  if (it == pictures_.end()) return id;  // no renderer yet: nothing was kept
  // Shifts the slots back by one and drops the last: A, B, C, D followed by a miss on E becomes E,
  // A, B, C. A hit does not reorder them, so the earliest added goes first, however often it is
  // used.
  std::move_backward(recent_pictures_.begin(), recent_pictures_.end() - 1, recent_pictures_.end());
  recent_pictures_.front() = {&it->first, it->second};
  return id;
}

TextureId RenderService::Picture(std::string_view name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  // This white is not stored, so the name is looked up afresh once a renderer and a resource store
  // are there.
  if (!renderer_ || !ResourceStore::HasCurrent()) return TextureId::kWhite;
  const TextureId id = renderer_->LoadTexture(ResourceStore::Current().folder() / "pictures" /
                                              (std::string(name) + ".png"));
  // Stored whatever the load gave, so an unreadable file is not tried again on each use.
  pictures_.emplace(std::string(name), id);
  return id;
}

}  // namespace fl
