#pragma once
// Reads effect files once ("effect/NAME" is effects/NAME.json) and each frame moves every
// running particle effect on that is playing or has particles left. A renderer draws the live
// particles of awake().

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

  // Returns the effect's place among all that joined: 1, 2, …
  std::uint64_t Join(ParticleEffectComponent& effect);
  // An effect that starts playing; it is moved on each frame until it has played out.
  void Wake(ParticleEffectComponent& effect);
  // Seeds of their own, so effects never shift the game's random numbers.
  std::uint64_t NextSeed() { return ++seeds_; }
  // Every effect component alive, in the order they were made; empty handles are skipped.
  const std::vector<Ref<ParticleEffectComponent>>& effects() const { return effects_; }
  // The effects playing or with particles left, in the order they woke, empty handles and
  // effects that are not running among them. Every effect with particles is here.
  const std::vector<Ref<ParticleEffectComponent>>& awake() const { return awake_; }

 private:
  World& world_;
  std::map<std::string, std::optional<ParticleEffect>, std::less<>> definitions_;
  std::vector<Ref<ParticleEffectComponent>> effects_;
  // Removed effects leave empty handles in effects_, cleared once it has grown enough: a
  // sweep every frame would visit every effect of every unit.
  std::size_t swept_size_ = 0;
  // The effects playing or with particles left. The rest stay idle until played again, so a
  // frame costs what the live effects cost, not what every unit's effects would.
  std::vector<Ref<ParticleEffectComponent>> awake_;
  std::uint64_t seeds_ = 0;
  std::uint64_t joined_ = 0;
};

}  // namespace fl
