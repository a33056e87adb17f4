// Reading a data file's JSON: the quick reader beside nlohmann's own, on a phrase table (long
// texts in fourteen scripts) and a mission scene (many small objects and numbers).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/json_file.h"
#include "platform/core/quick_json_reader.h"

namespace {

std::string DataText(const char* name) {
  std::string error;
  auto text = fl::ReadDataFile(std::filesystem::path(FL_SOURCE_DIR) / "data" / name, error);
  return text ? *text : std::string();
}

const char* const kFiles[] = {"text/menu.json", "scenes/mission1.json"};

void BM_JsonNlohmann(benchmark::State& state) {
  const std::string text = DataText(kFiles[state.range(0)]);
  state.SetLabel(kFiles[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonNlohmann)->DenseRange(0, 1);

void BM_JsonQuick(benchmark::State& state) {
  const std::string text = DataText(kFiles[state.range(0)]);
  state.SetLabel(kFiles[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(fl::ReadJsonQuickly(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonQuick)->DenseRange(0, 1);

}  // namespace
