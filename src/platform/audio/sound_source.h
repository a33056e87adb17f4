#pragma once
// A handle to one playing voice, made by the audio device. The game reads its state (playing,
// position) from game time, which advances with AudioDevice::Advance, so logic is the same with
// and without a sound card. A default handle belongs to no device: it takes every call, but its
// time never advances. A handle whose device has closed goes quiet and keeps its last state.

#include <glm/vec3.hpp>
#include <memory>

#include "platform/audio/clip.h"

namespace fl {

struct SourceSlot;
class OpenAlOutput;

class SoundSource {
 public:
  SoundSource();
  explicit SoundSource(std::shared_ptr<SourceSlot> slot);
  ~SoundSource();
  SoundSource(SoundSource&&) noexcept;
  SoundSource& operator=(SoundSource&&) noexcept;
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;

  // Changing the clip stops the source and rewinds it.
  void SetClip(std::shared_ptr<const Clip> clip);
  const std::shared_ptr<const Clip>& GetClip() const;

  // Stopped: plays from the play position; paused: resumes; playing: restarts.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;
  bool IsPaused() const;

  // Seconds into the clip. Looping sources wrap a position past the end into the clip.
  float PlayPosition() const;
  void SetPlayPosition(float seconds);

  void SetPitch(float pitch);
  float Pitch() const;
  // Linear gain in [0, 1].
  void SetVolume(float volume);
  float Volume() const;
  void SetLoop(bool loop);
  bool Loop() const;
  // A spatial source sounds from its world position; otherwise it plays at the listener.
  void SetSpatial(bool spatial);
  void SetPosition(glm::vec3 position);
  glm::vec3 Position() const;

 private:
  std::shared_ptr<OpenAlOutput> Output() const;
  void Release();

  std::shared_ptr<SourceSlot> slot_;
};

}  // namespace fl
