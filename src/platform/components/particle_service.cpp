/*
 * Loads effect definitions by name and moves the joined effects on once per Advance, asking the
 * world to remove the objects of finished ones.
 */
#include "platform/components/particle_service.h"

#include "platform/components/data_folder.h"
#include "platform/components/particle_effect_component.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/particles/particle_effect_parser.h"

namespace fl {

const std::optional<ParticleEffect>& ParticleService::Effect(std::string_view name) {
  // A failed load is kept as an empty entry, so it is neither read nor logged again. Map entries
  // stay put when others are added, which keeps returned references valid.
  if (auto it = definitions_.find(name); it != definitions_.end()) return it->second;
  ParticleEffectParse parse = LoadParticleEffectFile(AssetFile("effects", name, ".json"));
  if (!parse.effect) log::Error("effect \"{}\": {}", name, parse.error);
  return definitions_.emplace(std::string(name), std::move(parse.effect)).first->second;
}

void ParticleService::Join(ParticleEffectComponent& effect) {
  effects_.emplace_back(&effect);
}

void ParticleService::Advance(float delta) {
  std::erase_if(effects_, [](const Ref<ParticleEffectComponent>& e) { return !e; });
  const float density = ParticleDensityForQuality(Screen::quality_level());
  for (const auto& e : effects_) {
    if (!e->running()) continue;
    e->Advance(delta, density);
    // Tested after the advance, so removal is requested in the same call in which the last
    // particle dies.
    if (e->done()) world_.Destroy(&e->object());
  }
}

}  // namespace fl
