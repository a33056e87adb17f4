/*
 * Keeps a play position in step with game time. SetLength comes first, since with a length of 0
 * both Play and Seek do nothing.
 */
#include "platform/audio/playback_clock.h"

#include <algorithm>
#include <cmath>

namespace fl {

void PlaybackClock::SetLength(float seconds) {
  length_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
  Stop();
}

void PlaybackClock::Play() {
  if (length_ <= 0.0f) return;
  if (state_ == State::kPlaying) position_ = 0.0f;
  // A seek can leave a non-looping clip at its very end, and playing from there starts over.
  if (position_ >= length_) position_ = 0.0f;
  state_ = State::kPlaying;
}

void PlaybackClock::Pause() {
  if (state_ == State::kPlaying) state_ = State::kPaused;
}

void PlaybackClock::Stop() {
  state_ = State::kStopped;
  position_ = 0.0f;
}

void PlaybackClock::Seek(float seconds) {
  if (!std::isfinite(seconds) || length_ <= 0.0f) return;
  seconds = std::max(seconds, 0.0f);
  position_ = loop_ ? std::fmod(seconds, length_) : std::min(seconds, length_);
}

bool PlaybackClock::Advance(float dt) {
  // Written as a negated test so that a NaN step is refused too.
  if (state_ != State::kPlaying || !(dt > 0.0f)) return false;
  position_ += dt * pitch_;
  if (position_ < length_) return false;
  if (loop_) {
    // Keeps the overshoot: position 2.3 in a 2 second loop becomes 0.3.
    position_ = std::fmod(position_, length_);
    return false;
  }
  Stop();
  return true;
}

void PlaybackClock::SetPitch(float pitch) {
  if (std::isfinite(pitch)) pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
}

}  // namespace fl
