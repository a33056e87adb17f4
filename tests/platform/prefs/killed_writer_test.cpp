#include "platform/prefs/preference_store.h"

#include "prefs_test_support.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace fl {
namespace {

// One self-checking state per generation: every entry carries the generation number, and
// the number of entries grows and shrinks with it.
void FillGeneration(PreferenceStore& store, int generation) {
  store.DeleteAll();
  store.SetInt("generation", generation);
  for (int i = 0; i < 1 + generation % 40; ++i) {
    store.SetInt(fmt::format("item-{}", i), generation);
  }
  store.SetFloat("half", static_cast<float>(generation) + 0.5f);
  store.SetString("note", fmt::format("generation {}\twith\nodd text ☆ {}", generation,
                                      std::string(generation % 300, 'x')));
}

// Child: continues from the stored generation and saves new ones until it is killed.
// Tells the parent through `ready` once its first save is complete.
[[noreturn]] void WriteGenerations(const std::filesystem::path& path, int ready) {
  auto store = PreferenceStore::Open(path);
  int generation = store.GetInt("generation", 0);
  for (int saves = 0; saves < 1000000; ++saves) {
    FillGeneration(store, ++generation);
    if (!store.Flush()) ::_exit(2);
    if (saves == 0 && ::write(ready, "!", 1) != 1) ::_exit(3);
  }
  ::_exit(0);
}

TEST(KilledWriterTest, FileIsAlwaysACompleteSavedState) {
  prefs_testing::TempFolder folder;
  prefs_testing::CapturedLog log;
  const auto path = folder / "prefs.txt";
  int last_generation = 0;

  for (int kill = 0; kill < 200; ++kill) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_ends[0]);
      WriteGenerations(path, pipe_ends[1]);
    }
    ::close(pipe_ends[1]);
    char signal_byte = 0;
    const bool saved_once = ::read(pipe_ends[0], &signal_byte, 1) == 1;
    ::close(pipe_ends[0]);
    ::usleep(static_cast<useconds_t>((kill * 7919) % 1500));  // spread the kills over a save
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(saved_once) << "writer ended with status " << status;

    SCOPED_TRACE(fmt::format("kill {}", kill));
    const auto store = PreferenceStore::Open(path);
    const int generation = store.GetInt("generation", 0);
    ASSERT_GT(generation, last_generation) << "a completed save was lost";
    last_generation = generation;

    auto expected = PreferenceStore::Open(folder / "never-written");
    FillGeneration(expected, generation);
    ASSERT_EQ(store.Entries(), expected.Entries());
    ASSERT_TRUE(log.warnings().empty()) << log.warnings()[0];
  }
  for (const auto& name : folder.FileNames()) {
    EXPECT_TRUE(name == "prefs.txt" || name == "prefs.txt.tmp" || name.ends_with(".lock")) << name;
  }
}

}  // namespace
}  // namespace fl
