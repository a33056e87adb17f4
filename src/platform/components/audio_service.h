#pragma once
// Owns the audio device (the sound card when there is one, else silent after one log line),
// gives out clips by name ("sound/NAME" is sounds/NAME.json or .wav) and each frame applies the
// mixer, moves every source's clock and removes finished one-shot sounds.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_library.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace fl {

class AudioSource;

class AudioService : public WorldService {
 public:
  // What the next service opens; the headless runner and tests pick kSilent.
  static inline AudioOutput output = AudioOutput::kSoundCard;

  explicit AudioService(World& world);

  void Advance(float delta) override;

  AudioDevice& device() { return device_; }
  // Null (logged) when the clip cannot be made.
  std::shared_ptr<const Clip> FindClip(std::string_view name);

  void Join(AudioSource& source);

 private:
  World& world_;
  AudioDevice device_;
  std::optional<SoundLibrary> library_;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace fl
