/*
 * Passes the component's settings to a device source and starts it on request. The audio service,
 * joined in Created, polls done() to remove finished one-shots.
 */
#include "platform/components/audio_source.h"

#include "platform/components/audio_service.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {

void AudioSource::Register(TypeTable& table) {
  table.Type<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip_)
      .Field("playOnCreate", &AudioSource::play_on_create_)
      .Field("loop", &AudioSource::loop_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("removeWhenDone", &AudioSource::remove_when_done_)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Created() {
  AudioService& service = world().Service<AudioService>();
  source_ = service.device().CreateSource();
  source_.SetLoop(loop_);
  source_.SetVolume(volume_);
  source_.SetPitch(pitch_);
  if (!clip_.empty()) SetClip(clip_);
  service.Join(*this);
  // Comes last, so the sound starts with its clip, loop, volume and pitch already set.
  if (play_on_create_) Play();
}

void AudioSource::Destroyed() {
  source_.Stop();
}

void AudioSource::SetClip(const AssetRef& clip) {
  source_.SetClip(world().Service<AudioService>().FindClip(clip.name));
}

void AudioSource::Play() {
  source_.Play();
  // Lets done() tell a finished sound from one not started yet. Stop leaves it set, so stopping a
  // removeWhenDone source also ends its object.
  played_ = true;
}

void AudioSource::Stop() {
  source_.Stop();
}

}  // namespace fl
