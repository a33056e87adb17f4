/*
 * Converts between WAV bytes and clips, in memory and on disk. DecodeWav walks the chunks, takes
 * the format from "fmt " and returns at the first "data" chunk; ParseFormat lets through only
 * layouts that MakeClip can index without further checks. EncodeWav writes a fixed 44-byte header
 * followed by the samples. LoadWav and SaveWav add the file handling and put the path in front of
 * the error text.
 */
#include "platform/audio/wav_file.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace fl {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t Read16(const std::uint8_t* p) {
  // Bytes are combined by hand so the result does not depend on the byte order of the machine.
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t Read32(const std::uint8_t* p) {
  // The casts come before the shifts because a top byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sample_rate = 0;
  int bits = 0;
  // Bytes per frame, that is, one sample for each channel.
  int block_align = 0;
};

AudioResult<Format> ParseFormat(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < 16) return AudioResult<Format>::Failure("fmt chunk is too short");
  Format f;
  f.tag = Read16(&chunk[0]);
  f.channels = Read16(&chunk[2]);
  const std::uint32_t rate = Read32(&chunk[4]);
  f.block_align = Read16(&chunk[12]);
  f.bits = Read16(&chunk[14]);
  if (f.tag == kFormatExtensible) {
    // An extensible header keeps the real format code at offset 24, so 26 bytes are needed to read
    // it.
    if (chunk.size() < 26) return AudioResult<Format>::Failure("extensible fmt chunk is too short");
    f.tag = Read16(&chunk[24]);  // first bytes of the sub-format GUID
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
    return AudioResult<Format>::Failure("unsupported sample format " + std::to_string(f.tag));
  }
  if (f.channels != 1 && f.channels != 2) {
    return AudioResult<Format>::Failure("unsupported channel count " + std::to_string(f.channels));
  }
  // Checked while still unsigned, so the conversion to int below cannot overflow.
  if (rate == 0 || rate > 384000) {
    return AudioResult<Format>::Failure("bad sample rate " + std::to_string(rate));
  }
  f.sample_rate = static_cast<int>(rate);
  const int wanted_bits = f.tag == kFormatPcm ? 16 : 32;
  if (f.bits != wanted_bits) {
    return AudioResult<Format>::Failure("unsupported bits per sample " + std::to_string(f.bits));
  }
  // For 16-bit stereo this must be 4. The check also rules out zero, which MakeClip divides by.
  if (f.block_align != f.channels * f.bits / 8) {
    return AudioResult<Format>::Failure("block size does not match the format");
  }
  return f;
}

Clip MakeClip(const Format& f, std::span<const std::uint8_t> data) {
  // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames and leave
  // 2 bytes unused.
  const std::size_t frames = data.size() / static_cast<std::size_t>(f.block_align);
  std::vector<float> samples(frames * static_cast<std::size_t>(f.channels));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (f.tag == kFormatPcm) {
      // Maps -32768 to exactly -1 and 32767 to just under 1.
      samples[i] = static_cast<float>(static_cast<std::int16_t>(Read16(&data[i * 2]))) / 32768.0f;
    } else {
      const std::uint32_t bits = Read32(&data[i * 4]);
      float value;
      std::memcpy(&value, &bits, sizeof value);
      // NaN and infinity become silence, as either would spread through any later mixing or
      // filtering.
      samples[i] = std::isfinite(value) ? value : 0.0f;
    }
  }
  return Clip(f.channels, f.sample_rate, std::move(samples));
}

// Writes little-endian fields into a buffer sized up front.
class ByteWriter {
 public:
  // The puts do not check bounds, so `size` must cover everything that will be written.
  explicit ByteWriter(std::size_t size) : bytes_(size) {}
  void Put16(std::uint32_t v) {
    bytes_[at_++] = static_cast<std::uint8_t>(v);
    bytes_[at_++] = static_cast<std::uint8_t>(v >> 8);
  }
  void Put32(std::uint32_t v) {
    Put16(v & 0xFFFF);
    Put16(v >> 16);
  }
  void PutTag(const char* tag) {
    std::memcpy(&bytes_[at_], tag, 4);
    at_ += 4;
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

AudioResult<Clip> DecodeWav(std::span<const std::uint8_t> bytes) {
  // The length test comes first so the comparisons stay inside the buffer. The size field in bytes
  // 4 to 7 is not used.
  if (bytes.size() < 12 || std::memcmp(&bytes[0], "RIFF", 4) != 0 ||
      std::memcmp(&bytes[8], "WAVE", 4) != 0) {
    return AudioResult<Clip>::Failure("not a RIFF/WAVE file");
  }
  std::optional<Format> format;
  std::size_t at = 12;
  // `at` must never exceed the size here, or the unsigned subtraction would wrap to a huge number.
  // Fewer than 8 bytes left cannot hold a chunk header and end the walk.
  while (bytes.size() - at >= 8) {
    const std::uint8_t* header = &bytes[at];
    const std::uint32_t size = Read32(header + 4);
    at += 8;
    // Compares with the bytes left instead of adding to `at`, which could overflow for a large
    // size where std::size_t has 32 bits.
    if (size > bytes.size() - at) {
      return AudioResult<Clip>::Failure("chunk runs past the end of the file (truncated?)");
    }
    const auto body = bytes.subspan(at, size);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      auto parsed = ParseFormat(body);
      if (!parsed) return AudioResult<Clip>::Failure(parsed.Error());
      format = parsed.Value();
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!format) return AudioResult<Clip>::Failure("data chunk before fmt chunk");
      return MakeClip(*format, body);
    }
    // A chunk of 5 bytes moves on by 6. If the last chunk lacks its padding byte, `at` lands one
    // past the end, and the check below leaves before the loop condition can wrap.
    at += size + (size & 1u);  // chunks are padded to even sizes
    if (at > bytes.size()) break;
  }
  return AudioResult<Clip>::Failure(format ? "no data chunk" : "no fmt chunk");
}

AudioResult<Clip> LoadWav(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return AudioResult<Clip>::Failure(file.string() + ": " + ec.message());
  // Tested before the buffer is allocated, so a huge file costs no memory.
  if (size > kMaxWavFileBytes) return AudioResult<Clip>::Failure(file.string() + ": too large");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // Also fails when the file could not be opened or has become shorter since its size was taken.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return AudioResult<Clip>::Failure(file.string() + ": cannot read");
  }
  auto clip = DecodeWav(bytes);
  if (!clip) return AudioResult<Clip>::Failure(file.string() + ": " + clip.Error());
  return clip;
}

std::vector<std::uint8_t> EncodeWav(const Clip& clip, WavEncoding encoding) {
  const bool pcm = encoding == WavEncoding::kPcm16;
  const std::uint32_t bytes_per_sample = pcm ? 2 : 4;
  const auto channels = static_cast<std::uint32_t>(clip.Channels());
  const auto data_size = static_cast<std::uint32_t>(clip.Samples().size() * bytes_per_sample);
  // The header is 12 bytes of RIFF and WAVE, 24 of "fmt " and 8 of "data". The RIFF size leaves
  // out its own first 8 bytes, hence 36: 100 mono 16-bit samples give 200 data bytes, a RIFF size
  // of 236 and 244 bytes in all.
  ByteWriter out(44 + data_size);
  out.PutTag("RIFF");
  out.Put32(36 + data_size);
  out.PutTag("WAVE");
  out.PutTag("fmt ");
  out.Put32(16);
  out.Put16(pcm ? kFormatPcm : kFormatFloat);
  out.Put16(channels);
  out.Put32(static_cast<std::uint32_t>(clip.SampleRate()));
  // Bytes per second: 44100 Hz 16-bit stereo gives 176400.
  out.Put32(static_cast<std::uint32_t>(clip.SampleRate()) * channels * bytes_per_sample);
  out.Put16(channels * bytes_per_sample);
  out.Put16(bytes_per_sample * 8);
  out.PutTag("data");
  out.Put32(data_size);
  if (pcm) {
    // ToPcm16 has to yield one value per entry of Samples(), since the buffer was sized from that
    // count.
    for (std::int16_t s : clip.ToPcm16()) out.Put16(static_cast<std::uint16_t>(s));
  } else {
    for (float s : clip.Samples()) {
      std::uint32_t bits;
      std::memcpy(&bits, &s, sizeof bits);
      out.Put32(bits);
    }
  }
  return out.Take();
}

AudioResult<bool> SaveWav(const std::filesystem::path& file, const Clip& clip,
                          WavEncoding encoding) {
  const auto bytes = EncodeWav(clip, encoding);
  std::filesystem::path temporary = file;
  // The temporary file sits beside the target, so the rename stays within one folder.
  temporary += ".part";
  {
    // The inner scope closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return AudioResult<bool>::Failure(temporary.string() + ": cannot write");
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return AudioResult<bool>::Failure(file.string() + ": cannot replace");
  }
  return true;
}

}  // namespace fl
