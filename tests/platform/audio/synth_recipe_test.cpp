/*
 * Covers the way from JSON text to samples: ParseSynthRecipe turns the JSON into a recipe or an
 * error, and RenderSynthRecipe turns the recipe into a clip. Parser tests check that an error
 * carries the path of the offending field. Renderer tests measure the clip instead of comparing it
 * with stored audio, using zero crossings for pitch and noise content, the largest sample for
 * level, and duration for timing.
 */
#include "platform/audio/synth_recipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/synth_renderer.h"

namespace fl {
namespace {

TEST(SynthRecipe, ErrorsNameTheBadField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // List positions in the paths count from 0, so layers[0].notes[1][0] is the pitch of the second
  // note in the first layer. In the last case each number is accepted alone, but start 50 plus
  // duration 20 ends at 70 s, so the error names the whole layer.
  const Case cases[] = {
      {R"([])", "recipe: expected an object"},
      {R"({})", "layers: expected a non-empty list"},
      {R"({"layers": []})", "layers: expected a non-empty list"},
      {R"({"layers": [{"wave": "sine"}], "peek": 1})", "peek: unknown field"},
      {R"({"layers": [{"wave": "sine"}], "sample_rate": 100})", "sample_rate: expected a number"},
      {R"({"layers": [{"wave": "organ"}]})", "layers[0].wave: expected one of sine, square"},
      {R"({"layers": [{}, {"frequency": "high"}]})", "layers[1].frequency: expected a number"},
      {R"({"layers": [{"envelope": {"attack": -1}}]})", "layers[0].envelope.attack:"},
      {R"({"layers": [{"envelope": {"sustain": 2}}]})", "layers[0].envelope.sustain:"},
      {R"({"layers": [{"envelope": {"hold": 2}}]})", "layers[0].envelope.hold: unknown field"},
      {R"({"layers": [{"filter": {"cutoff": 500}}]})", "layers[0].filter.type: missing"},
      {R"({"layers": [{"filter": {"type": "bandpass"}}]})",
       "layers[0].filter.type: expected one of"},
      {R"({"layers": [{"filter": {"type": "lowpass", "resonance": 0}}]})",
       "layers[0].filter.resonance:"},
      {R"({"layers": [{"notes": []}]})", "layers[0].notes: expected a non-empty list"},
      {R"({"layers": [{"notes": [["C4", 1], ["H2", 1]]}]})",
       "layers[0].notes[1][0]: expected a note"},
      {R"({"layers": [{"notes": [["C4", 0]]}]})", "layers[0].notes[0][1]: expected beats"},
      {R"({"layers": [{"notes": ["C4"]}]})", "layers[0].notes[0]: expected [note, beats]"},
      {R"({"layers": [{"start": 50, "duration": 20}]})", "layers[0]: lasts longer than 60 s"},
  };
  for (const Case& c : cases) {
    const auto result = ParseSynthRecipe(nlohmann::json::parse(c.json));
    ASSERT_FALSE(result) << c.json;
    // Matches a part of the message, so some cases give just the path and colon and leave the rest
    // of the wording free.
    EXPECT_NE(result.Error().find(c.error), std::string::npos)
        << c.json << " gave: " << result.Error();
  }
}

TEST(SynthRecipe, NoteNames) {
  // A4 is 440 Hz and an octave doubles it; C4 lies nine semitones lower, 440 * 2^(-9/12) = 261.63.
  // A sharp and the flat of the note above give the same pitch. A rest is 0, while -1 marks a name
  // that cannot be read, such as one without an octave.
  const std::pair<const char*, float> cases[] = {
      {"A4", 440.0f}, {"A5", 880.0f}, {"C4", 261.63f}, {"C#4", 277.18f}, {"Db4", 277.18f},
      {"rest", 0.0f}, {"H4", -1.0f},  {"C", -1.0f},    {"C44", -1.0f},   {"Cx4", -1.0f},
  };
  for (const auto& [name, hz] : cases) EXPECT_NEAR(NoteFrequency(name), hz, 0.01f) << name;
}

// Counts sign changes between neighbours in [from, to), with zero taken as positive. The caller
// keeps to within the size of s.
int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int count = 0;
  for (std::size_t i = from + 1; i < to; ++i) count += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
  return count;
}

Clip Render(const std::string& json) {
  const auto recipe = ParseSynthRecipe(nlohmann::json::parse(json));
  EXPECT_TRUE(recipe) << recipe.Error();
  return RenderSynthRecipe(recipe.Value());
}

TEST(SynthRenderer, ToneHasItsPitchLengthAndPeak) {
  // Attack and release are 0 so that no fade lowers the ends. At 8000 samples per second a 200 Hz
  // cycle takes 40 samples, and 200 cycles cross zero 400 times.
  const Clip clip = Render(R"({"sample_rate": 8000, "peak": 0.5,
      "layers": [{"wave": "square", "frequency": 200, "duration": 1,
                  "envelope": {"attack": 0, "release": 0}}]})");
  EXPECT_NEAR(clip.DurationSeconds(), 1.0f, 0.01f);
  const auto& s = clip.Samples();
  EXPECT_NEAR(ZeroCrossings(s, 0, 8000), 400, 4);  // two per cycle
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::abs(v));
  EXPECT_FLOAT_EQ(peak, 0.5f);
}

TEST(SynthRenderer, SweepsNotesAndFilters) {
  // Pitch falls from 800 to 200 Hz: the first tenth crosses zero far more often than the last.
  const Clip sweep = Render(R"({"sample_rate": 8000, "layers": [{"wave": "sine",
      "frequency": 800, "frequency_end": 200, "duration": 1, "envelope": {"release": 0}}]})");
  // In 800 samples, 0.1 s, a steady 800 Hz would cross zero 160 times and a steady 200 Hz 40
  // times; asking for a factor of 2 leaves room for the pitch moving within each window.
  EXPECT_GT(ZeroCrossings(sweep.Samples(), 0, 800), 2 * ZeroCrossings(sweep.Samples(), 7200, 8000));

  // A rest between two notes is silent.
  const Clip notes = Render(R"({"sample_rate": 8000, "layers": [{"wave": "triangle",
      "tempo": 60, "notes": [["A4", 1], ["rest", 1], ["A4", 1]], "envelope": {"release": 0}}]})");
  EXPECT_NEAR(notes.DurationSeconds(), 3.0f, 0.01f);
  float rest = 0.0f;
  // At tempo 60 a beat lasts 1 s, so the rest covers samples 8000 to 16000. The check stays 100
  // samples inside both ends to keep clear of the neighbouring notes' edges.
  for (std::size_t i = 8100; i < 15900; ++i) rest = std::max(rest, std::abs(notes.Samples()[i]));
  EXPECT_EQ(rest, 0.0f);

  // A low-pass at 300 Hz takes most of the zero crossings out of white noise.
  auto noise = [](const std::string& filter) {
    // The filter text is pasted in right after the duration, so it must bring its own leading
    // comma; an empty string leaves the noise unfiltered.
    return Render(R"({"sample_rate": 8000, "layers": [{"wave": "noise", "duration": 1)" + filter +
                  "}]}");
  };
  EXPECT_LT(3 * ZeroCrossings(noise(R"(, "filter": {"type": "lowpass", "cutoff": 300})").Samples(),
                              0, 8000),
            ZeroCrossings(noise("").Samples(), 0, 8000));
}

TEST(SynthRenderer, LoopCrossfadeShortensAndIsDeterministic) {
  const char* json = R"({"sample_rate": 8000, "loop_crossfade": 0.25,
      "layers": [{"wave": "noise", "duration": 1, "envelope": {"attack": 0, "release": 0}}]})";
  const Clip a = Render(json);
  // The crossfade uses up 0.25 s of the 1 s layer, leaving 0.75 s.
  EXPECT_NEAR(a.DurationSeconds(), 0.75f, 0.01f);
  // Exact equality holds only if the noise starts from the same state in each render.
  EXPECT_EQ(a.Samples(), Render(json).Samples());
}

}  // namespace
}  // namespace fl
