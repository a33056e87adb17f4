/*
 * Keeps the master volume finite and within the device's decibel range.
 */
#include "platform/components/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"

namespace fl {

void AudioMixer::SetVolume(float decibels) {
  // NaN would pass through clamp, so a non-finite value keeps the old level.
  if (!std::isfinite(decibels)) return;
  volume_db_ = std::clamp(decibels, AudioDevice::kSilentDb, AudioDevice::kMaxDb);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  if (name != "volume") return false;
  SetVolume(value);
  return true;
}

}  // namespace fl
