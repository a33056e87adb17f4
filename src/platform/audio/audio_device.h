#pragma once
// The mixer: opens the sound card when there is one, makes sound sources, applies the master
// "volume" parameter and moves every source's game-time clock. With no sound card it runs
// silent after one log line, and every call behaves the same.

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/sound_source.h"

namespace fl {

class OpenAlOutput;

enum class AudioOutput { kSoundCard, kSilent };

class AudioDevice {
 public:
  explicit AudioDevice(AudioOutput output = AudioOutput::kSoundCard);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True when sound really reaches a sound card (or OpenAL's file or null output).
  bool HasOutput() const { return output_ != nullptr; }

  SoundSource CreateSource();

  // Mixer parameters by name. "volume" is the master level in decibels, kept within
  // [kSilentDb, kMaxDb]; kSilentDb and below is silence. Unknown names return false / nothing.
  bool SetParameter(std::string_view name, float value);
  std::optional<float> Parameter(std::string_view name) const;

  void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);

  // Moves every live source's clock by dt seconds of game time.
  void Advance(float dt);

  static constexpr float kSilentDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;
  // Linear gain of a level in decibels; kSilentDb and below give exactly 0.
  static float GainOfDecibels(float db);

 private:
  std::shared_ptr<OpenAlOutput> output_;
  std::vector<std::weak_ptr<SourceSlot>> slots_;
  std::size_t swept_size_ = 0;  // slots_ after its last sweep
  float volume_db_ = 0.0f;
};

}  // namespace fl
