#pragma once
// WAV files: 16-bit integer or 32-bit float PCM, mono or stereo (plain or extensible header).

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/audio/audio_result.h"
#include "platform/audio/clip.h"

namespace fl {

enum class WavEncoding { kPcm16, kFloat32 };

// Files larger than this are refused before anything is read.
inline constexpr std::uintmax_t kMaxWavFileBytes = 256u << 20;

// Reads a whole WAV image; malformed or truncated input is an error, never a crash.
AudioResult<Clip> DecodeWav(std::span<const std::uint8_t> bytes);
AudioResult<Clip> LoadWav(const std::filesystem::path& file);

std::vector<std::uint8_t> EncodeWav(const Clip& clip, WavEncoding encoding);
// Writes through a temporary file and a rename, so readers never see half a file.
AudioResult<bool> SaveWav(const std::filesystem::path& file, const Clip& clip,
                          WavEncoding encoding);

}  // namespace fl
