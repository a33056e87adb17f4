// Cost of loading and saving a store the size of the game's save (60 entries), each beside
// a baseline doing the plain file work: reading the bytes, writing them without syncing.

#include "platform/prefs/preference_store.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int kSaveEntries = 60;

// Owns a temporary folder holding a saved store, and deletes it on destruction. Each benchmark
// makes its own, so the writes of one don't reach another.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fl-prefs-bench-XXXXXX").string();
    // mkdtemp fills in the chosen name inside pattern, which is why it gets a mutable string.
    path_ = ::mkdtemp(pattern.data());
    auto store = fl::PreferenceStore::Open(prefs());
    // 58 integers, plus the float and the string below, make up the 60 entries.
    for (int i = 0; i < kSaveEntries - 2; ++i) store.SetInt(fmt::format("_Saved{}", i), i * 37);
    store.SetFloat("difficulty", 2.5f);
    store.SetString("PlayerName", "Player");
    // The file has to be on disk before the benchmarks read or reopen it.
    store.Flush();
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path prefs() const { return path_ / "prefs.txt"; }

 private:
  std::filesystem::path path_;
};

void BM_ReadFileBytesBaseline(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) {
    std::ifstream in(folder.prefs(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    benchmark::DoNotOptimize(bytes.str());
  }
}
BENCHMARK(BM_ReadFileBytesBaseline);

void BM_OpenStore(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) {
    auto store = fl::PreferenceStore::Open(folder.prefs());
    benchmark::DoNotOptimize(store.GetInt("_Saved1", 0));
  }
}
BENCHMARK(BM_OpenStore);

void BM_WriteWithoutSyncBaseline(benchmark::State& state) {
  BenchFolder folder;
  std::ifstream in(folder.prefs(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Read before the loop, since each iteration truncates this same file.
  const std::string text = bytes.str();
  for (auto _ : state) {
    std::ofstream(folder.prefs(), std::ios::binary | std::ios::trunc) << text;
  }
}
BENCHMARK(BM_WriteWithoutSyncBaseline);

void BM_FlushChangedStore(benchmark::State& state) {
  BenchFolder folder;
  auto store = fl::PreferenceStore::Open(folder.prefs());
  int money = 0;
  for (auto _ : state) {
    // A new value every time, so each flush has a change to write: the entry was saved as 0 and
    // the first iteration sets 1.
    store.SetInt("_Saved0", ++money);
    benchmark::DoNotOptimize(store.Flush());
  }
}
BENCHMARK(BM_FlushChangedStore)->Unit(benchmark::kMicrosecond);

}  // namespace
