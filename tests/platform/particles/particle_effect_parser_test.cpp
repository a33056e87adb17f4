/*
 * Checks the reading of particle effects from JSON, both from text and from files. A parse result
 * carries an optional effect and an error text, and the tests read one or the other depending on
 * the input. One test sets every field to a valid value, a table of bad inputs pins down the error
 * messages, and the last test loads the game's own effect files, so a stricter parser rule fails
 * here if it breaks existing data.
 */
#include "platform/particles/particle_effect_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fl {
namespace {

TEST(ParticleEffectParser, ReadsEveryField) {
  const ParticleEffectParse parse = ParseParticleEffectText(R"({
    "duration": 2, "looping": true, "bursts": [{"time": 0.5, "count": 7}], "rate": 3,
    "lifetime": [0.5, 1.5], "speed": 2, "spread": 30, "direction": [0, 0, 2],
    "start_radius": 0.25, "size": [0.1, 0.2],
    "size_over_life": [{"t": 0, "value": 1}, {"t": 1, "value": 3}],
    "color_over_life": [{"t": 0, "color": [1, 0, 0, 1]}, {"t": 1, "color": [0, 0, 1, 0]}],
    "gravity": [0, -9.8, 0], "drag": 0.5, "space": "local", "max_particles": 40,
    "shape": "streak", "stretch": 0.03})");
  ASSERT_TRUE(parse.effect.has_value()) << parse.error;
  const ParticleEffect& e = *parse.effect;
  EXPECT_EQ(e.duration, 2.0f);
  EXPECT_TRUE(e.looping);
  ASSERT_EQ(e.bursts.size(), 1u);
  EXPECT_EQ(e.bursts[0].count, 7);
  EXPECT_EQ(e.lifetime.max, 1.5f);
  // A single number stands for a range whose ends are equal, so speed 2 gives min and max 2.
  EXPECT_EQ(e.speed.min, 2.0f);
  EXPECT_EQ(e.speed.max, 2.0f);
  // The direction [0, 0, 2] is scaled to unit length while parsing.
  EXPECT_EQ(e.direction, glm::vec3(0, 0, 1));
  // Values between keys are interpolated linearly: halfway from 1 to 3 is 2, and blue going from 0
  // to 1 gives 0.5 below.
  EXPECT_FLOAT_EQ(e.sizeOverLife.At(0.5f), 2.0f);
  EXPECT_FLOAT_EQ(e.colorOverLife.At(0.5f).b, 0.5f);
  EXPECT_EQ(e.gravity.y, -9.8f);
  EXPECT_EQ(e.space, ParticleSpace::kLocal);
  EXPECT_EQ(e.maxParticles, 40);
  EXPECT_EQ(e.shape, ParticleShape::kStreak);
  EXPECT_EQ(e.stretch, 0.03f);
}

TEST(ParticleEffectParser, ErrorsNameTheField) {
  // The error is a fragment to look for, so some rows pin the full message and others just the
  // field. Paths include the index of the failing element: with a valid first burst and a count of
  // -1 in the second, the message must name bursts[1].count. An unknown field is an error as well,
  // which catches misspelled names that would otherwise be ignored.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"([1, 2])", "effect: expected an object"},
      {R"({"duration": )", "not valid JSON"},
      {R"({"colour_over_life": []})", "colour_over_life: unknown field"},
      {R"({"duration": 0})", "duration: expected a number above 0"},
      {R"({"duration": "long"})", "duration: expected a number"},
      {R"({"looping": 1})", "looping: expected true or false"},
      {R"({"bursts": [{"time": 0, "count": 2}, {"time": 0, "count": -1}]})", "bursts[1].count"},
      {R"({"duration": 1, "bursts": [{"time": 2, "count": 1}]})", "bursts[0].time"},
      {R"({"bursts": [{"time": 0}]})", "bursts[0]: expected {"},
      {R"({"lifetime": [2, 1]})", "lifetime: min is greater than max"},
      {R"({"lifetime": 0})", "lifetime: expected values above 0"},
      {R"({"size": [0.1, "big"]})", "size[1]: expected a number"},
      {R"({"spread": 200})", "spread: expected a number from 0 to 180"},
      {R"({"direction": [0, 0, 0]})", "direction: expected a non-zero vector"},
      {R"({"gravity": [0, -9.8]})", "gravity: expected an array of 3 numbers"},
      {R"({"size_over_life": [{"t": 0.5, "value": 1}, {"t": 0.2, "value": 1}]})",
       "size_over_life[1].t: keys must be in order"},
      {R"({"color_over_life": [{"t": 0, "color": [1, 1, 1]}]})", "color_over_life[0].color"},
      {R"({"color_over_life": [{"t": 0, "color": [2, 1, 1, 1]}]})",
       "color_over_life[0].color: expected [r, g, b, a] from 0 to 1"},
      {R"({"space": "screen"})", "space: expected \"world\" or \"local\""},
      {R"({"max_particles": 0})", "max_particles"},
      {R"({"max_particles": 100000000})", "max_particles"},
      {R"({"rate": -1})", "rate"},
      {R"({"shape": "square"})", "shape: expected \"round\", \"streak\", \"ring\" or \"crater\""},
      {R"({"stretch": -0.1})", "stretch"},
  };
  for (const auto& c : cases) {
    const ParticleEffectParse parse = ParseParticleEffectText(c.text);
    EXPECT_FALSE(parse.effect.has_value()) << c.text;
    // Prints the input and the actual message, because the loop gives no other hint of which row
    // failed.
    EXPECT_NE(parse.error.find(c.error), std::string::npos) << c.text << " gave " << parse.error;
  }
}

TEST(ParticleEffectParser, FileErrorsStartWithThePath) {
  const ParticleEffectParse missing = LoadParticleEffectFile("no/such/effect.json");
  EXPECT_FALSE(missing.effect.has_value());
  // rfind with position 0 can match only at the start, so a result of 0 means the message begins
  // with the path.
  EXPECT_EQ(missing.error.rfind("no/such/effect.json", 0), 0u) << missing.error;
}

TEST(ParticleEffectParser, EveryGameEffectFileParses) {
  // The path is built from the source directory macro, so the test does not depend on the
  // directory it is started from.
  const std::filesystem::path folder = std::filesystem::path(FL_SOURCE_DIR) / "data/effects";
  int files = 0;
  // The iterator throws if the folder does not exist, which fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const ParticleEffectParse parse = LoadParticleEffectFile(entry.path());
    EXPECT_TRUE(parse.effect.has_value()) << parse.error;
  }
  // The loop above parses whatever files it finds and would not notice a missing one, so these
  // names are checked separately.
  for (const char* name : {"muzzle_flash", "blood", "hit", "explosion", "smoke", "fire", "heal",
                           "encourage", "gold_bonus"}) {
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(name) + ".json"))) << name;
  }
  // With no matching file the parse check would never run and would pass unnoticed; the count
  // rules that out.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace fl
