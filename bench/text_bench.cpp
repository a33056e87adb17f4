// Cost of shaping a label: a cached label against the first shaping of a new one, each beside
// a baseline (formatting and hashing such a text) measured in the same run.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <functional>
#include <string>

#include "platform/text/text_shaper.h"

namespace {

fl::TextShaper& Shaper() {
  static fl::TextShaper shaper;
  return shaper;
}

// Twenty characters in each script; {:07} makes every iteration's label new.
struct Sample {
  fl::Language language;
  const char* pattern;
};
constexpr Sample kSamples[] = {
    {fl::Language::kEnglish, "Wave {:07} is here"},
    {fl::Language::kArabic, "الموجة {:07} قادمة"},
    {fl::Language::kJapanese, "第{:07}波の敵が来ました！"},
    {fl::Language::kHindi, "लहर {:07} आ रही है"},
};

std::string Label(const Sample& sample, int number) {
  return fmt::format(fmt::runtime(sample.pattern), number);
}

// Making the label text and hashing it: what every measurement below includes at least.
void BM_TextBaselineFormatAndHash(benchmark::State& state) {
  int number = 0;
  for (auto _ : state) {
    const std::string text = Label(kSamples[0], ++number);
    benchmark::DoNotOptimize(std::hash<std::string>{}(text));
  }
}
BENCHMARK(BM_TextBaselineFormatAndHash);

void BM_TextCachedLabel(benchmark::State& state) {
  const Sample& sample = kSamples[state.range(0)];
  const std::string text = Label(sample, 1234567);
  const fl::TextRequest request{text, sample.language, 32, 400, fl::TextAlign::kAlignCentre};
  Shaper().Shape(request);
  for (auto _ : state) benchmark::DoNotOptimize(Shaper().Shape(request));
  state.SetLabel(std::string(fl::LanguageCode(sample.language)));
}
BENCHMARK(BM_TextCachedLabel)->DenseRange(0, 3);

// A new label whose glyphs are already in the atlas (the usual case after the first frames).
void BM_TextFirstShaping20Chars(benchmark::State& state) {
  const Sample& sample = kSamples[state.range(0)];
  for (int digit = 0; digit < 10; ++digit) {
    Shaper().Shape({Label(sample, digit * 1111111), sample.language, 32, 400});
  }
  int number = 0;
  for (auto _ : state) {
    const std::string text = Label(sample, ++number);
    benchmark::DoNotOptimize(Shaper().Shape({text, sample.language, 32, 400}));
  }
  state.SetLabel(std::string(fl::LanguageCode(sample.language)));
}
BENCHMARK(BM_TextFirstShaping20Chars)->DenseRange(0, 3);

}  // namespace
