#pragma once
// What a sound source and its audio device share: the source's settings and game-time clock,
// and its voice on the sound card while there is one.

#include <glm/vec3.hpp>
#include <memory>

#include "platform/audio/clip.h"
#include "platform/audio/openal_output.h"
#include "platform/audio/playback_clock.h"

namespace fl {

struct SourceSlot {
  std::shared_ptr<const Clip> clip;
  PlaybackClock clock;
  float volume = 1.0f;
  bool spatial = false;
  glm::vec3 position{0.0f};
  std::weak_ptr<OpenAlOutput> output;
  unsigned voice = 0;  // OpenAL source name; 0 = none
};

}  // namespace fl
