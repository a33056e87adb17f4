#include "platform/audio/speech_synthesizer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/speech_voices.h"
#include "platform/audio/wav_file.h"

namespace fl {
namespace {

// Root mean square over all samples. The sum is kept in double so long clips lose little
// precision, and an empty clip gives 0 instead of dividing by zero.
float Rms(const Clip& clip) {
  double energy = 0.0;
  for (float s : clip.Samples()) energy += static_cast<double>(s) * s;
  return clip.Samples().empty() ? 0.0f
                                : static_cast<float>(std::sqrt(energy / clip.Samples().size()));
}

TEST(Speech, EveryLanguageSpeaks) {
  const std::pair<const char*, const char*> phrases[] = {
      {"en", "Forward, men!"},
      {"fr", "En avant, soldats !"},
      {"de", "Vorwärts, Männer!"},
      {"pl", "Naprzód, żołnierze!"},
      {"es", "¡Adelante, soldados!"},
      {"it", "Avanti, soldati!"},
      {"ja", "ぜんしん せよ"},
      {"cs", "Vpřed, vojáci!"},
      {"ko", "전진하라"},
      {"zh", "前进"},
      {"hi", "आगे बढ़ो"},
      {"ar", "إلى الأمام"},
      {"tr", "İleri, askerler!"},
      {"ru", "Вперёд, солдаты!"},
  };
  SpeechSynthesizer speech;
  for (const auto& [language, text] : phrases) {
    const auto clip = speech.Speak(text, language);
    ASSERT_TRUE(clip) << language << ": " << clip.Error();
    EXPECT_GT(clip.Value()->DurationSeconds(), 0.2f) << language;
    EXPECT_GT(Rms(*clip.Value()), 0.02f) << language;
  }
  // An unknown language is an error rather than a fallback to some other voice, and codes are
  // case-sensitive: "en" speaks but "EN" finds no voice.
  EXPECT_FALSE(speech.Speak("Hello", "xx"));
  EXPECT_FALSE(SpeechVoiceFor("EN"));
}

// A voice that meets characters it cannot read hands them to another voice, which names them
// instead ("Chinese letter"); the check tells the game's texts apart from such ones.
TEST(Speech, TellsWhetherTheVoiceReadsTheWholeText) {
  const struct {
    const char* language;
    const char* text;
    bool read;
  } cases[] = {
      {"en", "Hold the line", true},
      {"zh", "德军占据着前方的田野", true},
      {"ja", "ぜんぽうに せんしゃが いる", true},
      {"ja", "前方に戦車がいる", false},  // kanji
      {"ko", "전진하라", true},
      {"ru", "Вперёд", true},
      {"xx", "Hello", false},
  };
  SpeechSynthesizer speech;
  for (const auto& c : cases) {
    EXPECT_EQ(speech.ReadsAll(c.text, c.language), c.read) << c.language << ": " << c.text;
  }
}

TEST(Speech, CachesOnDiskAndRecoversFromABadCacheFile) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("fl-speech-cache-" + std::to_string(::getpid()));
  // Clears anything left by an earlier process that had the same id, so the first Speak cannot
  // find a cached file.
  std::filesystem::remove_all(folder);
  const auto first = SpeechSynthesizer(folder).Speak("Hold the line", "en");
  ASSERT_TRUE(first) << first.Error();
  SpeechSynthesizer later(folder);
  const auto file = later.CacheFile("Hold the line", "en");
  ASSERT_TRUE(std::filesystem::exists(file));

  // A later run takes the clip from the file rather than speaking again.
  const Clip marker(1, 8000, std::vector<float>(8, 0.25f));
  // Eight frames at 8000 Hz last 1 ms, far too short for speech, so a result of 8 frames can only
  // have come from this file.
  ASSERT_TRUE(SaveWav(file, marker, WavEncoding::kFloat32));
  const auto cached = later.Speak("Hold the line", "en");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached.Value()->Frames(), 8u);
  EXPECT_EQ(later.Speak("Hold the line", "en").Value(), cached.Value());  // and keeps it in memory

  // A damaged file is spoken again and replaced.
  std::ofstream(file, std::ios::trunc) << "RIFF garbage";
  // Needs a new synthesizer, as the one above still holds the marker in memory and would not look
  // at the file.
  const auto respoken = SpeechSynthesizer(folder).Speak("Hold the line", "en");
  ASSERT_TRUE(respoken);
  // The length may differ by 5 percent from the first rendering; that is still far from the
  // marker's 8 frames.
  EXPECT_NEAR(static_cast<double>(respoken.Value()->Frames()),
              static_cast<double>(first.Value()->Frames()), first.Value()->Frames() * 0.05);
  EXPECT_TRUE(LoadWav(file));
  std::filesystem::remove_all(folder);
}

// A synthesis stopped early leaves no clip behind, in memory or on disk, for a later call to
// take as the whole text.
TEST(Speech, ACancelledSynthesisKeepsNothing) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("fl-speech-cancel-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  SpeechSynthesizer speech(folder);
  const std::atomic<bool> cancelled{true};
  EXPECT_FALSE(speech.Speak("Hold the line", "en", &cancelled));
  EXPECT_FALSE(std::filesystem::exists(speech.CacheFile("Hold the line", "en")));
  const auto whole = speech.Speak("Hold the line", "en");
  ASSERT_TRUE(whole) << whole.Error();
  EXPECT_GT(whole.Value()->DurationSeconds(), 0.3f);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fl
