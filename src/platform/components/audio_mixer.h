#pragma once
// The program's mixer parameters. "volume" is the master level in decibels: -80 and below is
// silence, 0 full level. It holds across scenes; the audio service applies it every frame.

#include <string_view>

namespace fl {

class AudioMixer {
 public:
  static void SetVolume(float decibels);
  static float Volume() { return volume_db_; }
  // By parameter name; false for a name the mixer does not have.
  static bool SetFloat(std::string_view name, float value);

 private:
  static inline float volume_db_ = 0.0f;
};

}  // namespace fl
