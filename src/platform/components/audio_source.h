#pragma once
// A sound source on its object: a clip ("sound/NAME"), volume, pitch, loop, and playing when
// created. With `removeWhenDone` the object is removed once the sound has played to its end,
// which is how sound templates play once and go away.

#include <memory>

#include "platform/audio/sound_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/references.h"

namespace fl {

class TypeTable;

class AudioSource : public Behaviour {
 public:
  static void Register(TypeTable& table);

  void Created() override;
  void Destroyed() override;

  void Play();
  void Stop();
  bool IsPlaying() const { return source_.IsPlaying(); }
  // Seconds into the clip.
  float PlayPosition() const { return source_.PlayPosition(); }
  void SetPlayPosition(float seconds) { source_.SetPlayPosition(seconds); }

  // By sound name; an unknown one leaves the source without a clip (logged).
  void SetClip(const AssetRef& clip);
  void SetClip(std::shared_ptr<const Clip> clip) { source_.SetClip(std::move(clip)); }
  bool has_clip() const { return source_.GetClip() != nullptr; }
  float pitch() const { return source_.Pitch(); }
  void SetPitch(float pitch) { source_.SetPitch(pitch); }
  float volume() const { return source_.Volume(); }
  void SetVolume(float volume) { source_.SetVolume(volume); }
  bool loop() const { return source_.Loop(); }
  void SetLoop(bool loop) { source_.SetLoop(loop); }

  // For the audio service.
  bool done() const { return remove_when_done_ && played_ && !source_.IsPlaying(); }

 private:
  AssetRef clip_;
  bool play_on_create_ = false;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool remove_when_done_ = false;
  bool played_ = false;
  SoundSource source_;
};

}  // namespace fl
