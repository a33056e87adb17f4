/*
 * Checks playback on a device opened with AudioOutput::kSilent, where the tests move time forward
 * by calling Advance instead of sleeping. The playback tests take a handle from CreateSource, give
 * it a clip of zeros and compare position and state after known steps. A new fixture object, and
 * so a new device, is built for each test, which keeps volume and sources from carrying over.
 */
#include "platform/audio/sound_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"

namespace fl {
namespace {

// At 1000 frames per second, seconds times 1000 is the frame count: Silence(0.25f) holds 250 mono
// frames.
std::shared_ptr<const Clip> Silence(float seconds) {
  return std::make_shared<Clip>(1, 1000,
                                std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
}

class SilentDevice : public ::testing::Test {
 protected:
  AudioDevice device{AudioOutput::kSilent};
};

TEST_F(SilentDevice, OneShotKeepsGameTimeAndEnds) {
  SoundSource source = device.CreateSource();
  EXPECT_FALSE(device.HasOutput());
  source.Play();  // no clip: nothing to play
  EXPECT_FALSE(source.IsPlaying());

  source.SetClip(Silence(1.0f));
  source.Play();
  device.Advance(0.25f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.PlayPosition(), 0.25f);
  // Pitch scales how fast the position moves: 0.25 + 0.25 * 2 = 0.75. The next step would reach
  // 1.25, past the 1 s end, so the source stops and its position returns to 0.
  source.SetPitch(2.0f);
  device.Advance(0.25f);
  EXPECT_FLOAT_EQ(source.PlayPosition(), 0.75f);
  device.Advance(0.25f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.PlayPosition(), 0.0f);
}

TEST_F(SilentDevice, PlayPauseStopAndSeek) {
  SoundSource source = device.CreateSource();
  source.SetClip(Silence(2.0f));
  source.SetPlayPosition(1.5f);  // before playing: playback starts there
  source.Play();
  device.Advance(0.1f);
  EXPECT_FLOAT_EQ(source.PlayPosition(), 1.6f);
  source.Pause();
  device.Advance(1.0f);
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FLOAT_EQ(source.PlayPosition(), 1.6f);
  source.Play();  // resumes
  EXPECT_FLOAT_EQ(source.PlayPosition(), 1.6f);
  source.Play();  // restarts
  EXPECT_FLOAT_EQ(source.PlayPosition(), 0.0f);
  source.SetPlayPosition(9.0f);  // clamped to the end; ends on the next step
  device.Advance(0.01f);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.PlayPosition(), 0.0f);
}

TEST_F(SilentDevice, LoopWrapsPositionsAndPlayback) {
  SoundSource source = device.CreateSource();
  source.SetClip(Silence(1.0f));
  source.SetLoop(true);
  source.SetPlayPosition(3.25f);  // a random start past the end lands inside the clip
  EXPECT_FLOAT_EQ(source.PlayPosition(), 0.25f);
  source.Play();
  // From 0.25 this reaches 1.75, which wraps to 0.75 in the 1 s clip.
  device.Advance(1.5f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.PlayPosition(), 0.75f);
}

TEST_F(SilentDevice, DroppedAndMovedSourcesAreSafe) {
  SoundSource kept = device.CreateSource();
  {
    // Goes out of scope while playing, so the later Advance runs after its handle is gone.
    SoundSource dropped = device.CreateSource();
    dropped.SetClip(Silence(1.0f));
    dropped.Play();
  }
  kept = device.CreateSource();
  SoundSource moved = std::move(kept);
  moved.SetClip(Silence(1.0f));
  moved.Play();
  device.Advance(0.5f);
  EXPECT_FLOAT_EQ(moved.PlayPosition(), 0.5f);
  EXPECT_FALSE(kept.IsPlaying());  // NOLINT(bugprone-use-after-move): a moved-from handle is empty
}

TEST_F(SilentDevice, VolumeParameterInDecibels) {
  EXPECT_EQ(device.Parameter("volume"), 0.0f);
  EXPECT_TRUE(device.SetParameter("volume", -80.0f));
  EXPECT_EQ(device.Parameter("volume"), -80.0f);
  EXPECT_TRUE(device.SetParameter("volume", -500.0f));
  EXPECT_EQ(device.Parameter("volume"), AudioDevice::kSilentDb);
  EXPECT_FALSE(device.SetParameter("Volume", 0.0f));
  EXPECT_FALSE(device.Parameter("music"));

  // The floor is an exact zero, though 10^(-80/20) would give 0.0001; -6 dB follows the formula,
  // 10^(-6/20) = 0.501.
  EXPECT_EQ(AudioDevice::GainOfDecibels(-80.0f), 0.0f);
  EXPECT_FLOAT_EQ(AudioDevice::GainOfDecibels(0.0f), 1.0f);
  EXPECT_NEAR(AudioDevice::GainOfDecibels(-6.0f), 0.501f, 0.001f);
}

}  // namespace
}  // namespace fl
