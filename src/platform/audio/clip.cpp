/*
 * Holds interleaved float samples and converts them to and from 16-bit PCM, with the frame count
 * stored apart from the samples so that a clip can have a length but no data.
 */
#include "platform/audio/clip.h"

#include <algorithm>
#include <cmath>

namespace fl {

Clip::Clip(int channels, int sample_rate, std::vector<float> samples)
    : channels_(channels == 2 ? 2 : 1), sample_rate_(sample_rate), samples_(std::move(samples)) {
  // With 2 channels, 5 samples are cut to 4, which makes 2 frames.
  samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
  frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

Clip Clip::Silence(int sample_rate, std::size_t frames) {
  Clip clip(1, sample_rate, {});
  // The constructor counted 0 frames from the empty vector, so the length is set by hand.
  clip.frames_ = frames;
  return clip;
}

Clip Clip::FromPcm16(int channels, int sample_rate, std::span<const std::int16_t> samples) {
  std::vector<float> converted(samples.size());
  std::transform(samples.begin(), samples.end(), converted.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return Clip(channels, sample_rate, std::move(converted));
}

float Clip::DurationSeconds() const {
  if (sample_rate_ <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(Frames()) / sample_rate_);
}

std::vector<std::int16_t> Clip::ToPcm16() const {
  std::vector<std::int16_t> out(samples_.size());
  std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
    // Scaling by 32767 keeps +1.0 inside the 16-bit range; 32768 would overflow it.
    const float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lround(scaled));
  });
  return out;
}

}  // namespace fl
