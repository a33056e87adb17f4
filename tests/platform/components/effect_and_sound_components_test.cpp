/*
 * Checks particle effects and sounds by spawning objects from small JSON data files, stepping a
 * World frame by frame and reading the components back. The fixture supplies the files, registers
 * the component types and holds the world, whose time moves on only through Frame or Run. Quality
 * level, mixer volume and audio output are static settings that outlive a test, so the fixture
 * sets or resets them. The speech test at the end needs no world and works in a temporary data
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data_fixture.h"
#include "platform/components/audio_mixer.h"
#include "platform/components/audio_service.h"
#include "platform/components/audio_source.h"
#include "platform/components/particle_effect_component.h"
#include "platform/components/particle_service.h"
#include "platform/components/register_components.h"
#include "platform/components/speech.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"

namespace fl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class EffectAndSoundComponentsTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object is built, so the types are registered and the output
  // chosen before any world_ exists.
  static void SetUpTestSuite() {
    RegisterComponentsComponents(TypeTable::Get());
    AudioService::output = AudioOutput::kSilent;
  }
  void TearDown() override {
    // Both settings are static and would otherwise carry from one test into the next.
    Screen::SetQualityLevel(1);
    AudioMixer::SetVolume(0.0f);
  }

  void Run(float seconds) {
    // Steps whole frames until the sum reaches the time, so it may run up to a frame over: 0.25 s
    // is 15 frames, or 16 if float rounding leaves the sum just short.
    for (float t = 0.0f; t < seconds; t += kFrame) world_.Frame(kFrame);
  }

  // Declared before world_, so the data is set up before the world and outlives it.
  test::DataFixture data_{{
      {"effects/puff.json",
       R"({"duration": 0.1, "bursts": [{"time": 0, "count": 20}], "lifetime": [0.5, 0.5],
           "max_particles": 40})"},
      {"templates/puff.json", R"({"object": {"components": [{"type": "ParticleEffect",
           "fields": {"effect": {"asset": "effect/puff"}, "removeWhenDone": true}}]}})"},
      {"templates/gun.json", R"({"object": {"components": [{"type": "ParticleEffect",
           "fields": {"effect": {"asset": "effect/puff"}, "playOnCreate": false}}],
           "children": [{"name": "Tracer", "components": [{"type": "ParticleEffect",
           "fields": {"effect": {"asset": "effect/puff"}, "playOnCreate": false}}]}]}})"},
      {"sounds/beep.json",
       R"({"layers": [{"wave": "sine", "duration": 0.5, "frequency": 440, "gain": 1.0}]})"},
      {"templates/beep.json", R"({"object": {"components": [{"type": "AudioSource",
           "fields": {"clip": {"asset": "sound/beep"}, "playOnCreate": true,
                      "removeWhenDone": true}}]}})"},
  }};
  World world_;
};

TEST_F(EffectAndSoundComponentsTest, ParticleCountsFollowTheQualityLevelAndTheEffectRemovesItself) {
  const struct {
    int quality;
    // A third, two thirds and all of the burst of 20, to the nearest whole: 20/3 is 6.67, so 7,
    // and 40/3 is 13.33, so 13.
    std::size_t count;
  } cases[] = {{0, 7}, {1, 13}, {2, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    Screen::SetQualityLevel(c.quality);
    Ref<SceneObject> puff = Spawn("puff", {0, 0, 0}, IdentityRotation());
    ASSERT_TRUE(puff);
    auto* effect = puff->Get<ParticleEffectComponent>();
    world_.Frame(kFrame);
    EXPECT_EQ(effect->ParticleCount(), c.count);
    EXPECT_EQ(effect->particles().size(), c.count);
    bool listed = false;
    for (const auto& e : world_.Service<ParticleService>().effects()) listed |= e.get() == effect;
    EXPECT_TRUE(listed);
    // With the frame above this makes about 0.32 s, inside the lifetime of 0.5 s. The next 0.4 s
    // lead to 0.72 s, when removeWhenDone has taken the object and effect must no longer be used.
    Run(0.3f);
    EXPECT_TRUE(puff);  // particles still alive
    Run(0.4f);
    EXPECT_FALSE(puff);
  }
}

TEST_F(EffectAndSoundComponentsTest, PlayingAnEffectPlaysTheEffectsOfItsChildren) {
  // A muzzle flash waiting for the shot, with a tracer under it that waits too.
  Ref<SceneObject> gun = Spawn("gun", {0, 0, 0}, IdentityRotation());
  ASSERT_TRUE(gun);
  auto* flash = gun->Get<ParticleEffectComponent>();
  auto* tracer = gun->FindChild("Tracer")->Get<ParticleEffectComponent>();
  world_.Frame(kFrame);
  EXPECT_EQ(flash->ParticleCount(), 0u);
  EXPECT_EQ(tracer->ParticleCount(), 0u);
  // The tracer has playOnCreate false as well, so its particles can come only from this call on
  // its parent.
  flash->Play();
  world_.Frame(kFrame);
  EXPECT_GT(flash->ParticleCount(), 0u);
  EXPECT_GT(tracer->ParticleCount(), 0u);
}

// A gun's muzzle flash fires many times: played again while its particles live, it still ages
// them once a frame; played again after it has played out, it bursts as the first time.
TEST_F(EffectAndSoundComponentsTest, AnEffectPlaysAgainAfterItHasPlayedOut) {
  Ref<SceneObject> gun = Spawn("gun", {0, 0, 0}, IdentityRotation());
  ASSERT_TRUE(gun);
  auto* flash = gun->Get<ParticleEffectComponent>();
  flash->Play();
  world_.Frame(kFrame);
  const std::size_t burst = flash->ParticleCount();
  ASSERT_GT(burst, 0u);
  flash->Play();
  // About 0.42 s since the burst. Particles aged twice a frame would have reached 0.8 s and died,
  // and max_particles leaves room for a second burst, which the unchanged count rules out.
  Run(0.4f);
  EXPECT_EQ(flash->ParticleCount(), burst);  // a lifetime of 0.5 s
  Run(0.3f);
  EXPECT_FALSE(flash->IsAlive());
  flash->Play();
  world_.Frame(kFrame);
  EXPECT_EQ(flash->ParticleCount(), burst);
}

TEST_F(EffectAndSoundComponentsTest, EffectWithoutAnAssetIsInert) {
  SceneObject* smoke = world_.CreateObject("Smoke");
  auto* effect = smoke->Add<ParticleEffectComponent>();
  EXPECT_EQ(effect->ParticleCount(), 0u);  // no effect asset: inert, not a crash
  effect->Play();
  world_.Frame(kFrame);
  EXPECT_FALSE(effect->IsAlive());
}

TEST_F(EffectAndSoundComponentsTest, SoundTemplatePlaysOnCreationAndRemovesItselfWhenDone) {
  Ref<SceneObject> beep = Spawn("beep", {0, 0, 0}, IdentityRotation());
  ASSERT_TRUE(beep);
  AudioSource* source = beep->Get<AudioSource>();
  ASSERT_TRUE(source->has_clip());
  EXPECT_TRUE(source->IsPlaying());
  Run(0.25f);
  ASSERT_TRUE(beep);
  EXPECT_NEAR(source->PlayPosition(), 0.25f, 2 * kFrame);
  // From 0.1 s, one frame and 0.35 s reach about 0.47 s of the 0.5 s clip, so the object is still
  // there; without the rewind the clip would have ended. The last 0.1 s carry it past the end.
  source->SetPlayPosition(0.1f);
  world_.Frame(kFrame);
  EXPECT_NEAR(source->PlayPosition(), 0.1f + kFrame, 1e-3f);
  Run(0.35f);
  EXPECT_TRUE(beep);  // 0.1 s still to play after the rewind
  Run(0.1f);
  EXPECT_FALSE(beep);
}

TEST_F(EffectAndSoundComponentsTest, StoppedSourceKeepsItsObjectUnlessItIsAOneShot) {
  SceneObject* gun = world_.CreateObject("Gun");
  auto* source = gun->Add<AudioSource>();
  source->SetClip(AssetRef{"sound", "beep"});
  source->Play();
  Run(0.1f);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  // Gives the world frames in which it could remove the object; this source was never set to
  // removeWhenDone.
  Run(0.1f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(gun->destroying());
}

TEST_F(EffectAndSoundComponentsTest, MixerVolumeReachesTheDeviceAndMinus80IsSilence) {
  AudioMixer::SetVolume(-80.0f);
  world_.Frame(kFrame);
  AudioDevice& device = world_.Service<AudioService>().device();
  EXPECT_EQ(device.Parameter("volume"), -80.0f);
  // The usual formula would give 10^(-80/20) = 0.0001; the bottom of the scale must be exactly
  // zero instead.
  EXPECT_EQ(AudioDevice::GainOfDecibels(*device.Parameter("volume")), 0.0f);
  // A known name succeeds even when its value is clamped, here from -300 to -80; an unknown name
  // returns false.
  EXPECT_TRUE(AudioMixer::SetFloat("volume", -300.0f));
  EXPECT_EQ(AudioMixer::Volume(), -80.0f);
  EXPECT_FALSE(AudioMixer::SetFloat("music", 0.0f));
  AudioMixer::SetVolume(0.0f);
  world_.Frame(kFrame);
  EXPECT_EQ(device.Parameter("volume"), 0.0f);
}

TEST(SpeechTest, SaysATextIntoAClipCachedInTheUserDataFolder) {
  // A writable array, because mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/fl-speech-XXXXXX";
  const std::filesystem::path home = mkdtemp(pattern);
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied, because changing the environment may invalidate the pointer getenv returned; before
  // then serves only to tell unset from set.
  const std::string previous = before ? before : "";
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  auto clip = Speech::Say("Go, go, go!", "en");
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->DurationSeconds(), 0.2f);
  const std::filesystem::path cache = home / "frontline44" / "speech-cache";
  EXPECT_TRUE(std::filesystem::exists(cache) && !std::filesystem::is_empty(cache));
  EXPECT_EQ(Speech::Say("Go", "xx"), nullptr);
  if (before) {
    ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace fl
