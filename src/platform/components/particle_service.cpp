/*
 * Loads effect definitions on first use and advances the awake effects. Wake lists an effect;
 * Advance drops it once its particles are gone and calls Idle, so a later Play can wake it again.
 */
#include "platform/components/particle_service.h"

#include "platform/components/data_folder.h"
#include "platform/components/particle_effect_component.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/particles/particle_effect_parser.h"

namespace fl {

const std::optional<ParticleEffect>& ParticleService::Effect(std::string_view name) {
  if (auto it = definitions_.find(name); it != definitions_.end()) return it->second;
  ParticleEffectParse parse = LoadParticleEffectFile(AssetFile("effects", name, ".json"));
  if (!parse.effect) log::Error("effect \"{}\": {}", name, parse.error);
  // A failed load is stored as an empty optional, so the file is not tried again. Map entries stay
  // put, so returned references survive later loads.
  return definitions_.emplace(std::string(name), std::move(parse.effect)).first->second;
}

std::uint64_t ParticleService::Join(ParticleEffectComponent& effect) {
  effects_.emplace_back(&effect);
  return ++joined_;
}

void ParticleService::Wake(ParticleEffectComponent& effect) {
  awake_.emplace_back(&effect);
}

void ParticleService::Advance(float delta) {
  constexpr std::size_t kSweepSlack = 64;
  // With 100 handles left by a sweep, the next one waits for 2 * 100 + 64 = 264.
  if (effects_.size() >= 2 * swept_size_ + kSweepSlack) {
    std::erase_if(effects_, [](const Ref<ParticleEffectComponent>& e) { return !e; });
    swept_size_ = effects_.size();
  }
  const float density = ParticleDensityForQuality(Screen::quality_level());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < awake_.size(); ++i) {
    ParticleEffectComponent* e = awake_[i].get();
    if (!e) continue;
    if (e->running()) {
      e->Advance(delta, density);
      if (e->done()) world_.Destroy(&e->object());
      if (!e->IsAlive()) {
        e->Idle();
        continue;
      }
    }
    // Effects that are not running stay listed without advancing; survivors close up in order.
    awake_[kept++] = awake_[i];
  }
  awake_.resize(kept);
}

}  // namespace fl
