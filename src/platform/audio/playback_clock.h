#pragma once
// The play state of one source, kept in game time: playing, paused, position, looping, pitch.
// The game reads this, never the sound card, so it behaves the same with or without output.

namespace fl {

class PlaybackClock {
 public:
  enum class State { kStopped, kPlaying, kPaused };

  // Length of the clip in seconds; 0 = no clip (nothing can play).
  void SetLength(float seconds);
  // Stopped: starts from the current position; paused: resumes; playing: restarts from 0.
  void Play();
  void Pause();
  // Stops and rewinds.
  void Stop();
  // Looping sources wrap the position into the clip; others clamp it to the clip's end.
  void Seek(float seconds);
  // Moves the position by dt * pitch; returns true when a non-looping clip ran out.
  bool Advance(float dt);

  void SetLoop(bool loop) { loop_ = loop; }
  // Pitch scales both speed and tone; kept within [kMinPitch, kMaxPitch].
  void SetPitch(float pitch);

  State GetState() const { return state_; }
  float Position() const { return position_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  float Pitch() const { return pitch_; }

  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 8.0f;

 private:
  State state_ = State::kStopped;
  float length_ = 0.0f;
  float position_ = 0.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
};

}  // namespace fl
