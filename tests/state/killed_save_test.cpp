/*
 * Kills a saving process again and again and checks that the file always holds one whole save. A
 * forked child writes numbered generations and reports through a pipe once the first is flushed;
 * the parent waits for that byte, kills the child after a varying delay, and loads the file
 * itself. SetGeneration derives the fields from one number and ExpectGeneration checks them
 * against it, so values from two saves cannot pass as one.
 */
#include "state/SaveGame.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "../platform/prefs/prefs_test_support.h"
#include "platform/prefs/current_store.h"
#include "state/SavedValues.h"
#include "state/initscript.h"

namespace {

// Every saved field of generation g is derived from g, so a mix of two saves shows.
void SetGeneration(int g) {
  // Holds the generation number itself. Parent and child both read it back to learn which save
  // they loaded, so it must stay unreduced.
  initscript::plmoney = g;
  initscript::fraction = g % 2;
  initscript::UStroop5 = g % 4;  // kinds 0 … 3 need no purchase to load back
  initscript::playedlvls = g * 3;
  initscript::playerdifficulty = static_cast<float>(g) / 2.0f;
  // The length runs from 0 to 199, so the size of the file changes between saves too.
  initscript::PlayerName = std::string(static_cast<std::size_t>(g % 200), 'n');
  SavedValues::_LanguageSet = g;
  initscript::_SurvivalUnitsLevels.fill(g);
}

void ExpectGeneration(int g) {
  EXPECT_EQ(initscript::fraction, g % 2);
  EXPECT_EQ(initscript::UStroop5, g % 4);
  EXPECT_EQ(initscript::playedlvls, g * 3);
  EXPECT_EQ(initscript::playerdifficulty, static_cast<float>(g) / 2.0f);
  EXPECT_EQ(initscript::PlayerName.size(), static_cast<std::size_t>(g % 200));
  EXPECT_EQ(SavedValues::_LanguageSet, g);
  for (int level : initscript::_SurvivalUnitsLevels) EXPECT_EQ(level, g);
}

// Child: saves one generation after another, each flushed, until it is killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& path, int ready) {
  auto store = fl::PreferenceStore::Open(path);
  fl::SetPreferences(&store);
  SaveGame::Load();
  bool told = false;
  // Goes on from the loaded generation, so numbers keep rising across kills and a lost save shows
  // as a smaller one.
  for (int g = initscript::plmoney + 1;; ++g) {
    SetGeneration(g);
    SaveGame::Save();
    // Leaves at once, without running the exit handlers the child inherited from the test program.
    if (!store.Flush()) ::_exit(2);
    // Sent after the flush, so the byte means that at least one new save is complete.
    if (!told) told = ::write(ready, "!", 1) == 1;
  }
}

TEST(KilledSaveTest, TheLastCompleteSaveStaysReadable) {
  fl::prefs_testing::TempFolder folder;
  const auto path = folder / "prefs.txt";
  int last = 0;
  // The delay before the kill is spread over 0 to 2999 microseconds: 0, 1919, 838 and so on.
  for (int kill = 0; kill < 100; ++kill) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      SaveUntilKilled(path, ends[1]);
    }
    ::close(ends[1]);
    char byte = 0;
    // Blocks until the first save is done. If the child ends early, the pipe closes and read
    // returns 0 instead of hanging.
    const bool saved = ::read(ends[0], &byte, 1) == 1;
    ::usleep(static_cast<useconds_t>((kill * 7919) % 3000));  // land anywhere in a save
    ::kill(child, SIGKILL);
    ::close(ends[0]);
    int status = 0;
    // Waits until the child is really gone, so nothing writes the file while it is loaded below.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(saved) << "saver ended with status " << status;

    SCOPED_TRACE(::testing::Message() << "kill " << kill);
    auto store = fl::PreferenceStore::Open(path);
    fl::SetPreferences(&store);
    SaveGame::Load();
    // The store is local to this pass, so it must be uninstalled before it is destroyed.
    fl::SetPreferences(nullptr);
    // The child reported a save newer than the last one loaded, so an equal number is a failure
    // too.
    ASSERT_GT(initscript::plmoney, last) << "a completed save was lost";
    last = initscript::plmoney;
    ExpectGeneration(last);
    ASSERT_FALSE(HasFailure());
  }
}

}  // namespace
