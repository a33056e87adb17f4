#pragma once
// A sound held in memory: interleaved float samples in [-1, 1], one or two channels.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fl {

class Clip {
 public:
  Clip() = default;
  // `channels` is 1 or 2; a trailing partial frame is dropped.
  Clip(int channels, int sample_rate, std::vector<float> samples);
  static Clip FromPcm16(int channels, int sample_rate, std::span<const std::int16_t> samples);
  // A mono clip of `frames` frames that holds no samples: all that a device with no output
  // needs of a sound is how long it lasts.
  static Clip Silence(int sample_rate, std::size_t frames);

  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  std::size_t Frames() const { return frames_; }
  float DurationSeconds() const;
  const std::vector<float>& Samples() const { return samples_; }

  // Samples scaled to 16 bits, clamped.
  std::vector<std::int16_t> ToPcm16() const;

 private:
  int channels_ = 1;
  int sample_rate_ = 44100;
  std::vector<float> samples_;
  std::size_t frames_ = 0;
};

}  // namespace fl
