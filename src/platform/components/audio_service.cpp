/*
 * Hands the mixer's level to the device ahead of each step, then destroys the objects of sources
 * that are done.
 */
#include "platform/components/audio_service.h"

#include "platform/components/audio_mixer.h"
#include "platform/components/audio_source.h"
#include "platform/components/data_folder.h"
#include "platform/core/log.h"

namespace fl {

AudioService::AudioService(World& world) : world_(world), device_(output) {
  device_.SetParameter("volume", AudioMixer::Volume());
}

std::shared_ptr<const Clip> AudioService::FindClip(std::string_view name) {
  // Made at the first request; without an output the clips need just their lengths.
  if (!library_) {
    library_.emplace(DataFolder() / "sounds",
                     device_.HasOutput() ? ClipDetail::kSamples : ClipDetail::kLengthOnly);
  }
  auto made = library_->Get(name);
  if (!made) {
    log::Error("sound \"{}\": {}", name, made.Error());
    return nullptr;
  }
  return made.Value();
}

void AudioService::Advance(float delta) {
  device_.SetParameter("volume", AudioMixer::Volume());
  device_.Advance(delta);
  // Refs to destroyed sources must go first, as the loop below dereferences each one unchecked.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  for (const auto& s : sources_) {
    if (s->done()) world_.Destroy(&s->object());
  }
}

void AudioService::Join(AudioSource& source) {
  sources_.emplace_back(&source);
}

}  // namespace fl
