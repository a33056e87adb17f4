#pragma once
// A particle effect on its object (registered as "ParticleEffect"), following the object's
// pose. Counts scale with the graphics quality level. With `removeWhenDone` the object is
// removed once the effect has played and its last particle has died (one-shot effects).

#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/behaviour.h"
#include "platform/core/references.h"
#include "platform/particles/particle_emitter.h"

namespace fl {

class TypeTable;

class ParticleEffectComponent : public Behaviour {
 public:
  static void Register(TypeTable& table);

  void Created() override;

  // Plays the effects of the child objects too, so one effect can be made of several.
  void Play();
  void Stop();
  bool IsAlive() const { return emitter_ && emitter_->IsAlive(); }
  std::size_t ParticleCount() const { return emitter_ ? emitter_->ParticleCount() : 0; }
  std::span<const LiveParticle> particles() const;
  ParticleReach reach() const { return emitter_ ? emitter_->Reach() : ParticleReach{}; }
  // The effect as read from its file; empty settings while none is loaded.
  const ParticleEffect& definition() const;

  // For the particle service.
  void Advance(float delta, float density);
  bool done() const { return remove_when_done_ && played_ && !IsAlive(); }
  // Played out: the service moves it on no more until it is played again.
  void Idle() { awake_ = false; }
  // Effects made earlier have smaller numbers: the order effects() lists them in.
  std::uint64_t made() const { return made_; }

 private:
  AssetRef effect_;
  bool play_on_create_ = true;
  bool remove_when_done_ = false;
  bool played_ = false;
  bool awake_ = false;  // in the service's list of effects to move on
  std::uint64_t made_ = 0;
  std::optional<ParticleEmitter> emitter_;
};

}  // namespace fl
