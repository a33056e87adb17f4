#pragma once
// Reads effect files. Every field is optional and takes the ParticleEffect default; a bad or
// unknown field is an error that names it, e.g. "bursts[1].count: expected a whole number >= 0".

#include "platform/particles/particle_effect.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

struct ParticleEffectParse {
  std::optional<ParticleEffect> effect;  // set when the data was good
  std::string error;                     // otherwise what was wrong and where
};

// The largest particle count an effect may ask for; more is a data mistake, not an effect.
inline constexpr int kMaxParticlesLimit = 10000;

ParticleEffectParse ParseParticleEffect(const nlohmann::json& data);
ParticleEffectParse ParseParticleEffectText(std::string_view text);
// Errors start with the file's path.
ParticleEffectParse LoadParticleEffectFile(const std::filesystem::path& file);

}  // namespace fl
