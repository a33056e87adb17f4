/*
 * Ties a particle emitter to a scene object. Creation builds the emitter from a definition held by
 * the ParticleService; Play starts it and puts the component on the service's awake list, from
 * where Advance is called until the particles are gone. Without a definition there is no emitter
 * and nothing is advanced.
 */
#include "platform/components/particle_effect_component.h"

#include "platform/components/particle_service.h"
#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {

void ParticleEffectComponent::Register(TypeTable& table) {
  table.Type<ParticleEffectComponent>("ParticleEffect")
      .Field("effect", &ParticleEffectComponent::effect_)
      .Field("playOnCreate", &ParticleEffectComponent::play_on_create_)
      .Field("removeWhenDone", &ParticleEffectComponent::remove_when_done_)
      .Operation("Play", &ParticleEffectComponent::Play)
      .Operation("Stop", &ParticleEffectComponent::Stop);
}

void ParticleEffectComponent::Created() {
  if (effect_.empty()) return;
  ParticleService& service = world().Service<ParticleService>();
  const auto& definition = service.Effect(effect_.name);
  if (!definition) return;
  emitter_.emplace(*definition, service.NextSeed());
  emitter_->SetDensity(ParticleDensityForQuality(Screen::quality_level()));
  made_ = service.Join(*this);
  if (play_on_create_) Play();
}

void ParticleEffectComponent::Play() {
  // Runs before the emitter check, so a component without a loaded effect still plays its
  // children's.
  for (SceneObject* child : object().children()) {
    for (ParticleEffectComponent* effect : child->GetAll<ParticleEffectComponent>()) {
      effect->Play();
    }
  }
  if (!emitter_) return;
  emitter_->Play();
  played_ = true;
  // Keeps a replayed effect from being listed twice, which would advance it twice a frame.
  if (!awake_) {
    awake_ = true;
    world().Service<ParticleService>().Wake(*this);
  }
}

void ParticleEffectComponent::Stop() {
  if (emitter_) emitter_->Stop();
}

const ParticleEffect& ParticleEffectComponent::definition() const {
  static const ParticleEffect kNone;
  return emitter_ ? emitter_->effect() : kNone;
}

std::span<const LiveParticle> ParticleEffectComponent::particles() const {
  return emitter_ ? emitter_->particles() : std::span<const LiveParticle>();
}

// Needs an emitter: Play wakes a component only after checking for one.
void ParticleEffectComponent::Advance(float delta, float density) {
  emitter_->SetDensity(density);
  // With nothing to move and nothing to make there is nothing to place, and working out
  // where the object stands is most of what an idle effect would cost.
  if (!emitter_->IsAlive()) return;
  emitter_->Update(delta, object().position(), object().rotation());
}

}  // namespace fl
