/*
 * Exercises the WAV encoder and decoder in memory, then loading and saving through files. Valid
 * bytes come from EncodeWav, and the malformed cases are made by damaging one good file at known
 * offsets. A header built by hand covers a layout with an extended format and an extra chunk.
 * Errors are matched by a piece of their message, so each refusal is tied to its cause.
 */
#include "platform/audio/wav_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fl {
namespace {

// The right channel is the negated left, so swapped channels or a lost sign would show. Values
// stay within 63/64 of zero, inside the range 16-bit samples can hold. The 64 frames make 128
// samples, or 256 bytes as 16-bit PCM.
Clip StereoRamp() {
  std::vector<float> samples;
  for (int i = 0; i < 64; ++i) {
    samples.push_back(static_cast<float>(i) / 64.0f);
    samples.push_back(-static_cast<float>(i) / 64.0f);
  }
  return Clip(2, 22050, samples);
}

TEST(WavFile, RoundTripsBothEncodings) {
  const Clip clip = StereoRamp();
  for (const WavEncoding encoding : {WavEncoding::kPcm16, WavEncoding::kFloat32}) {
    const auto decoded = DecodeWav(EncodeWav(clip, encoding));
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded.Value().Channels(), 2);
    EXPECT_EQ(decoded.Value().SampleRate(), 22050);
    ASSERT_EQ(decoded.Value().Samples().size(), clip.Samples().size());
    for (std::size_t i = 0; i < clip.Samples().size(); ++i) {
      // One 16-bit step is about 0.00003, so this tolerance allows for rounding in the PCM case.
      EXPECT_NEAR(decoded.Value().Samples()[i], clip.Samples()[i], 1e-4f);
    }
  }
}

// Writes v lowest byte first, as RIFF stores numbers, over four bytes that must already exist in
// b.
void Put32At(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Offsets in the 44-byte header EncodeWav writes: format tag 20, channels 22, rate 24,
// block align 32, bits 34, data size 40.
TEST(WavFile, RefusesMalformedFiles) {
  const std::vector<std::uint8_t> good = EncodeWav(StereoRamp(), WavEncoding::kPcm16);
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* error;
  };
  // Single-byte edits change the low byte of a little-endian field whose high byte is 0. The size
  // edits at 16 and 40 make a chunk claim more or less than it holds. A block align of 3
  // contradicts two channels of 2 bytes, which need 4.
  const std::vector<Case> cases = {
      {"empty", [](auto& b) { b.clear(); }, "not a RIFF/WAVE"},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }, "not a RIFF/WAVE"},
      {"header only", [](auto& b) { b.resize(12); }, "no fmt chunk"},
      {"cut inside data", [](auto& b) { b.resize(b.size() - 10); }, "truncated"},
      {"huge data size", [](auto& b) { Put32At(b, 40, 0xFFFFFFF0u); }, "truncated"},
      {"huge fmt size", [](auto& b) { Put32At(b, 16, 0x7FFFFFFFu); }, "truncated"},
      {"fmt too short", [](auto& b) { Put32At(b, 16, 8); }, "fmt chunk is too short"},
      {"8-bit", [](auto& b) { b[34] = 8; }, "bits per sample"},
      {"six channels", [](auto& b) { b[22] = 6; }, "channel count"},
      {"zero rate", [](auto& b) { Put32At(b, 24, 0); }, "sample rate"},
      {"compressed", [](auto& b) { b[20] = 2; }, "unsupported sample format"},
      {"block align lies", [](auto& b) { b[32] = 3; }, "block size"},
      {"no data chunk", [](auto& b) { std::memcpy(&b[36], "junk", 4); }, "no data chunk"},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy, so cases do not add up.
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    const auto result = DecodeWav(bytes);
    ASSERT_FALSE(result) << c.name;
    EXPECT_NE(result.Error().find(c.error), std::string::npos) << c.name << ": " << result.Error();
  }
}

TEST(WavFile, ReadsExtensibleFloatHeaderAndSkipsOtherChunks) {
  // The layout OpenAL Soft's file output writes: WAVE_FORMAT_EXTENSIBLE with a float
  // sub-format, preceded here by an odd-sized chunk that must be padded over.
  std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F', 0,   0,   0,  0, 'W', 'A', 'V',
                                 'E', 'L', 'I', 'S', 'T', 3,   0,  0, 0,   'a', 'b',
                                 'c', 0,   'f', 'm', 't', ' ', 40, 0, 0,   0};
  // In order: tag 0xFFFE, 1 channel, 0xAC44 = 44100 Hz, 176400 bytes per second, block align 4, 32
  // bits, 22 further bytes, 32 valid bits, speaker mask 4, and a sub-format beginning with 3, IEEE
  // float. The 12 bytes not listed are zero.
  const std::uint8_t fmt[40] = {0xFE, 0xFF, 1,  0, 0x44, 0xAC, 0, 0, 0x10, 0xB1, 2, 0, 4, 0,
                                32,   0,    22, 0, 32,   0,    4, 0, 0,    0,    3, 0, 0, 0};
  b.insert(b.end(), fmt, fmt + 40);
  const float samples[2] = {0.5f, -0.25f};
  b.insert(b.end(), {'d', 'a', 't', 'a', 8, 0, 0, 0});
  // Copies the floats as they lie in memory, which is the file's byte order on a little-endian
  // host. The 8 bytes make two 4-byte mono frames.
  const auto* raw = reinterpret_cast<const std::uint8_t*>(samples);
  b.insert(b.end(), raw, raw + 8);
  const auto clip = DecodeWav(b);
  ASSERT_TRUE(clip) << clip.Error();
  EXPECT_EQ(clip.Value().SampleRate(), 44100);
  ASSERT_EQ(clip.Value().Frames(), 2u);
  EXPECT_FLOAT_EQ(clip.Value().Samples()[1], -0.25f);
}

TEST(WavFile, LoadRefusesMissingAndOversizedFilesWithoutReadingThem) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("fl-wav-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(LoadWav(folder / "missing.wav"));

  const auto huge = folder / "huge.wav";
  { std::ofstream(huge).put('R'); }
  // One byte over the limit, so the size alone must cause the refusal.
  std::filesystem::resize_file(huge, kMaxWavFileBytes + 1);  // sparse: costs no disk
  const auto result = LoadWav(huge);
  ASSERT_FALSE(result);
  EXPECT_NE(result.Error().find("too large"), std::string::npos);

  const auto saved = folder / "saved.wav";
  ASSERT_TRUE(SaveWav(saved, StereoRamp(), WavEncoding::kFloat32));
  EXPECT_TRUE(LoadWav(saved));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fl
