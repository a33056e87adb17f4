// Speech synthesis of a mission briefing: uncached (espeak-ng at work), from the in-memory
// cache and from the disk cache of a later run. Synthesis of an explosion recipe is the
// baseline the speech figures can be read against.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/speech_synthesizer.h"
#include "platform/audio/synth_recipe.h"
#include "platform/audio/synth_renderer.h"

namespace fl {
namespace {

// Forty words.
constexpr const char* kBriefing =
    "Soldiers, the enemy holds the bridge beyond the village. Take the two flags on the road, "
    "keep your tanks behind the infantry and call the aircraft when their guns open fire. Hold "
    "every position you win until the reinforcements arrive.";

void SpeechUncached(benchmark::State& state) {
  for (auto _ : state) {
    SpeechSynthesizer speech;  // memory only, fresh each time
    auto clip = speech.Speak(kBriefing, "en");
    benchmark::DoNotOptimize(clip);
  }
}
BENCHMARK(SpeechUncached)->Unit(benchmark::kMillisecond);

void SpeechCachedInMemory(benchmark::State& state) {
  SpeechSynthesizer speech;
  speech.Speak(kBriefing, "en");
  for (auto _ : state) benchmark::DoNotOptimize(speech.Speak(kBriefing, "en"));
}
BENCHMARK(SpeechCachedInMemory)->Unit(benchmark::kMillisecond);

void SpeechCachedOnDisk(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "fl-bench-speech-cache";
  SpeechSynthesizer(folder).Speak(kBriefing, "en");
  for (auto _ : state) {
    SpeechSynthesizer later(folder);  // a later run: memory empty, file present
    benchmark::DoNotOptimize(later.Speak(kBriefing, "en"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SpeechCachedOnDisk)->Unit(benchmark::kMillisecond);

void RenderExplosionRecipe(benchmark::State& state) {
  std::ifstream in(std::filesystem::path(FL_SOURCE_DIR) / "data/sounds/explosion.json");
  const auto recipe = ParseSynthRecipe(nlohmann::json::parse(in));
  for (auto _ : state) benchmark::DoNotOptimize(RenderSynthRecipe(recipe.Value()));
}
BENCHMARK(RenderExplosionRecipe)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fl
