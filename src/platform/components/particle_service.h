#pragma once
// Reads effect files once ("effect/NAME" is effects/NAME.json) and each frame moves every
// running particle effect on. A renderer draws the live particles of effects().

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/world.h"
#include "platform/particles/particle_effect.h"

namespace fl {

class ParticleEffectComponent;

class ParticleService : public WorldService {
 public:
  explicit ParticleService(World& world) : world_(world) {}

  void Advance(float delta) override;

  // Empty (logged once) when the file is missing or broken.
  const std::optional<ParticleEffect>& Effect(std::string_view name);

  void Join(ParticleEffectComponent& effect);
  // Seeds of their own, so effects never shift the game's random numbers.
  std::uint64_t NextSeed() { return ++seeds_; }
  // Every effect component alive, in the order they were made; empty handles are skipped.
  const std::vector<Ref<ParticleEffectComponent>>& effects() const { return effects_; }

 private:
  World& world_;
  std::map<std::string, std::optional<ParticleEffect>, std::less<>> definitions_;
  std::vector<Ref<ParticleEffectComponent>> effects_;
  std::uint64_t seeds_ = 0;
};

}  // namespace fl
