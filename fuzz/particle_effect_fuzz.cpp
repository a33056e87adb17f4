// The particle effect reader on any text; an effect it accepts also plays for two seconds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/particles/particle_effect_parser.h"
#include "platform/particles/particle_emitter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fl::ParticleEffectParse parse =
      fl::ParseParticleEffectText({reinterpret_cast<const char*>(data), size});
  if (!parse.effect) {
    if (parse.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  fl::ParticleEmitter emitter(std::move(*parse.effect), 7);
  emitter.Play();
  for (int frame = 0; frame < 60; ++frame) {
    emitter.Update(1.0f / 30.0f, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  return 0;
}
