/*
 * Creates sound sources, moves their clocks and passes listener and volume changes to the output,
 * whose pointer stays null when running silent. The device holds its sources' slots only weakly,
 * so it never keeps one alive.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/openal_output.h"
#include "platform/audio/source_slot.h"
#include "platform/core/log.h"

namespace fl {

AudioDevice::AudioDevice(AudioOutput output) {
  if (output == AudioOutput::kSilent) {
    log::Info("audio: running silent");
    return;
  }
  output_ = OpenAlOutput::Open();
  if (!output_) log::Info("audio: no sound device, running silent");
}

AudioDevice::~AudioDevice() = default;

SoundSource AudioDevice::CreateSource() {
  auto slot = std::make_shared<SourceSlot>();
  if (output_) {
    slot->output = output_;
    slot->voice = output_->CreateSource();
  }
  // Swept once the list has doubled: a sweep on every creation made a burst of shots cost the
  // square of the sources alive.
  constexpr std::size_t kSweepSlack = 64;
  // With 100 slots left after a sweep the next one comes at 264; the slack spares short lists from
  // constant sweeping.
  if (slots_.size() >= 2 * swept_size_ + kSweepSlack) {
    std::erase_if(slots_, [](const std::weak_ptr<SourceSlot>& s) { return s.expired(); });
    swept_size_ = slots_.size();
  }
  slots_.push_back(slot);
  return SoundSource(std::move(slot));
}

float AudioDevice::GainOfDecibels(float db) {
  if (db <= kSilentDb) return 0.0f;
  // The divisor 20 makes this an amplitude gain: -20 dB gives 0.1.
  return std::pow(10.0f, db / 20.0f);
}

bool AudioDevice::SetParameter(std::string_view name, float value) {
  // Infinities are refused here, not clamped to the nearest limit.
  if (name != "volume" || !std::isfinite(value)) return false;
  volume_db_ = std::clamp(value, kSilentDb, kMaxDb);
  if (output_) output_->SetMasterGain(GainOfDecibels(volume_db_));
  return true;
}

std::optional<float> AudioDevice::Parameter(std::string_view name) const {
  if (name != "volume") return std::nullopt;
  return volume_db_;
}

void AudioDevice::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
  if (output_) output_->SetListener(position, forward, up);
}

void AudioDevice::Advance(float dt) {
  for (const auto& weak : slots_) {
    const auto slot = weak.lock();
    // The clock must come before the output test, so that time also moves when silent; the voice
    // is stopped only when a clip has run out.
    if (slot && slot->clock.Advance(dt) && output_) output_->Stop(slot->voice);
  }
}

}  // namespace fl
