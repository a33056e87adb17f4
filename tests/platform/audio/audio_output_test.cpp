// Plays through OpenAL Soft's wave-file output and reads back what reached the "speakers".
// OpenAL reads its configuration once per process, so every test here shares one config.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "platform/audio/audio_device.h"
#include "platform/audio/wav_file.h"

namespace fl {
namespace {

std::shared_ptr<const Clip> Tone(float hz, float seconds) {
  const int rate = 44100;
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / rate);
  }
  return std::make_shared<Clip>(1, rate, std::move(samples));
}

struct Heard {
  float rms = 0.0f;
  float hz = 0.0f;  // from zero crossings of the loud part
};

Heard Analyse(const Clip& clip) {
  const auto& s = clip.Samples();
  const auto channels = static_cast<std::size_t>(clip.Channels());
  double energy = 0.0;
  std::size_t first = 0, last = 0, crossings = 0;
  float previous = 0.0f;
  for (std::size_t frame = 0; frame < clip.Frames(); ++frame) {
    const float v = s[frame * channels];
    energy += static_cast<double>(v) * v;
    if (std::abs(v) > 0.01f) {
      if (first == 0) first = frame;
      last = frame;
    }
    if (first != 0 && (previous < 0.0f) != (v < 0.0f)) ++crossings;
    previous = v;
  }
  Heard heard;
  heard.rms = clip.Frames() ? static_cast<float>(std::sqrt(energy / clip.Frames())) : 0.0f;
  if (last > first) {
    heard.hz =
        0.5f * static_cast<float>(crossings) * clip.SampleRate() / static_cast<float>(last - first);
  }
  return heard;
}

class WaveFileOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ =
        std::filesystem::temp_directory_path() / ("fl-audio-output-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "alsoft.conf")
        << "[general]\ndrivers=wave\n[wave]\nfile=" << (folder_ / "out.wav").string() << "\n";
    ::setenv("ALSOFT_CONF", (folder_ / "alsoft.conf").c_str(), 1);
    ::unsetenv("ALSOFT_DRIVERS");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  // Plays a 440 Hz tone to its end in real time, closes the device and reads the file back.
  static Heard PlayTone(float volume_db) {
    {
      AudioDevice device;
      EXPECT_TRUE(device.HasOutput());
      device.SetParameter("volume", volume_db);
      SoundSource source = device.CreateSource();
      source.SetClip(Tone(440.0f, 0.3f));
      source.Play();
      std::this_thread::sleep_for(
          std::chrono::milliseconds(600));  // the file output runs in real time
    }
    const auto written = LoadWav(folder_ / "out.wav");
    EXPECT_TRUE(written) << written.Error();
    return written ? Analyse(written.Value()) : Heard{};
  }

  static inline std::filesystem::path folder_;
};

TEST_F(WaveFileOutput, PlayedToneReachesTheOutput) {
  const Heard heard = PlayTone(0.0f);
  EXPECT_GT(heard.rms, 0.05f);
  EXPECT_NEAR(heard.hz, 440.0f, 25.0f);
}

TEST_F(WaveFileOutput, MinusEightyDecibelsIsSilent) {
  const Heard heard = PlayTone(AudioDevice::kSilentDb);
  EXPECT_EQ(heard.rms, 0.0f);
}

TEST_F(WaveFileOutput, SourcesOutliveTheirDevice) {
  SoundSource source;
  {
    AudioDevice device;
    source = device.CreateSource();
    source.SetClip(Tone(440.0f, 0.1f));
    source.Play();
  }
  // The voice went with the device; the handle still answers.
  source.SetPlayPosition(0.05f);
  source.SetClip(Tone(220.0f, 0.1f));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
}

}  // namespace
}  // namespace fl
