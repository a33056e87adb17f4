// The WAV reader on any bytes: what it accepts is written back and reads as the same sound.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto clip = fl::DecodeWav(std::span<const std::uint8_t>(data, size));
  if (!clip) {
    if (clip.Error().empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const auto again = fl::DecodeWav(fl::EncodeWav(clip.Value(), fl::WavEncoding::kFloat32));
  if (!again || again.Value().Samples() != clip.Value().Samples()) __builtin_trap();
  return 0;
}
