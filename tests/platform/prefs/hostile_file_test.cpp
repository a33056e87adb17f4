// Preference files that are not what they seem, two copies of the game on one file, and
// saves that keep failing.

#include "platform/prefs/preference_store.h"

#include "prefs_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fl {
namespace {

using prefs_testing::CapturedLog;
using prefs_testing::ReadFile;
using prefs_testing::TempFolder;
using prefs_testing::WriteFile;

// A complete file with one entry, money = 7. Tests below store 1, 8 or 99 instead, so the number
// read back tells which write reached the disk.
const std::string kSaved = "frontline44 preferences 1\nmoney\tint\t7\nend\t1\n";

// Each case puts something other than a regular file at the path. The store must come up empty,
// say why in read_problem(), and refuse to save even though SetInt has given it something to
// write.
TEST(HostilePreferenceFileTest, AnythingButARegularFileStartsEmptyAndIsNeverReplaced) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const TempFolder&)> make;
  };
  const Case cases[] = {
      {"a pipe, which would block a plain read",
       [](const TempFolder& f) {
         ::mkfifo((f / "prefs.txt").c_str(), 0644);
         return f / "prefs.txt";
       }},
      {"a folder",
       [](const TempFolder& f) {
         std::filesystem::create_directory(f / "prefs.txt");
         return f / "prefs.txt";
       }},
      {"an endless device", [](const TempFolder&) { return std::filesystem::path("/dev/zero"); }},
      {"a device of random bytes",
       [](const TempFolder&) { return std::filesystem::path("/dev/urandom"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    CapturedLog log;
    const auto path = c.make(folder);
    auto store = PreferenceStore::Open(path);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_NE(store.read_problem().find("not a regular file"), std::string::npos);
    store.SetInt("money", 1);
    EXPECT_FALSE(store.Flush());
    // A save that went through would have left a regular file at this path.
    EXPECT_FALSE(std::filesystem::is_regular_file(path));
  }
}

TEST(HostilePreferenceFileTest, OversizeFileIsKeptAsideAndTheStoreStartsEmpty) {
  TempFolder folder;
  CapturedLog log;
  const auto path = folder / "prefs.txt";
  // One byte over the limit, the smallest size that counts as too big.
  const std::string huge(PreferenceStore::kMaxFileBytes + 1, 'x');
  WriteFile(path, huge);

  auto store = PreferenceStore::Open(path);
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(ReadFile(folder / "prefs.txt.damaged-1"), huge);
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_NE(log.warnings()[0].find("prefs.txt.damaged-1"), std::string::npos);
  // Saving is allowed here, unlike after a failed read of a pipe or folder, because the old bytes
  // are already kept under the other name.
  store.SetInt("money", 1);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore::OpenToRead(path).GetInt("money", 0), 1);
}

TEST(HostilePreferenceFileTest, OpeningToReadChangesNothingOnDisk) {
  // Dropping the last 4 bytes leaves "en" of the end line, while the money line before it stays
  // whole.
  const std::string damaged = kSaved.substr(0, kSaved.size() - 4);  // cut inside the end line
  const std::string huge(PreferenceStore::kMaxFileBytes + 1, 'x');
  for (const std::string& bytes : {damaged, huge}) {
    TempFolder folder;
    CapturedLog log;
    WriteFile(folder / "prefs.txt", bytes);
    const auto store = PreferenceStore::OpenToRead(folder / "prefs.txt");
    // The cut file still gives up its intact entry, so 7 is read; the oversize one yields nothing
    // and the default 0 comes back.
    EXPECT_EQ(store.GetInt("money", 0), bytes == damaged ? 7 : 0);
    // The exact list also rules out a ".damaged-1" copy and a ".lock" file.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"prefs.txt"});
    EXPECT_EQ(ReadFile(folder / "prefs.txt"), bytes);
  }
}

// Both stores live in one process, so the lock must tell two stores apart and not just two
// processes.
TEST(HostilePreferenceFileTest, ASecondStoreOnTheSameFileReadsItButNeverWrites) {
  TempFolder folder;
  CapturedLog log;
  const auto path = folder / "prefs.txt";
  WriteFile(path, kSaved);
  auto first = PreferenceStore::Open(path);
  {
    auto second = PreferenceStore::Open(path);
    EXPECT_EQ(second.GetInt("money", 0), 7);
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("another copy"), std::string::npos) << log.warnings()[0];
    second.SetInt("money", 99);
    EXPECT_FALSE(second.Flush());
  }
  // The first store must still save after the second has come and gone. Reading 8 rules out both
  // the old 7 and the refused 99.
  first.SetInt("money", 8);
  EXPECT_TRUE(first.Flush());
  EXPECT_EQ(PreferenceStore::OpenToRead(path).GetInt("money", 0), 8);
}

TEST(HostilePreferenceFileTest, LockEndsWithTheStore) {
  TempFolder folder;
  CapturedLog log;
  const auto path = folder / "prefs.txt";
  { PreferenceStore::Open(path); }
  // The store in the braces above is a temporary, gone by the end of its statement. Had its lock
  // outlived it, this open would log a warning and the flush below would fail.
  auto later = PreferenceStore::Open(path);
  later.SetInt("money", 3);
  EXPECT_TRUE(later.Flush());
  EXPECT_TRUE(log.warnings().empty());
}

// The wait doubles after each failure, 1, 2, 4, 8, 16, 32 s, and then stops at 60 s, which gives
// the 63 to 123 step.
TEST(HostilePreferenceFileTest, FailingSavesAreRetriedWithBackoffAndLoggedOnceAMinute) {
  TempFolder folder;
  CapturedLog log;
  WriteFile(folder / "blocker", "a file where the folder should be");
  auto store = PreferenceStore::Open(folder / "blocker/prefs.txt");
  store.SetInt("money", 1);
  // Tries at 0, 1, 3, 7, 15, 31, 63, 123 s: logged at 0, 63 and 123.
  for (double now = 0.0; now <= 130.0; now += 0.25) store.FlushWhenDue(now);
  EXPECT_TRUE(store.save_failing());
  ASSERT_EQ(log.warnings().size(), 3u);
  // The tries at 1, 3, 7, 15 and 31 s failed without a line of their own, so the warning at 63 s
  // accounts for those 5.
  EXPECT_NE(log.warnings()[1].find("5 more tries failed"), std::string::npos) << log.warnings()[1];

  // Once the way is clear, the next due try saves, not the next frame.
  std::filesystem::remove(folder / "blocker");
  // The last try was at 123 s and the wait is 60 s, so 150 is too early and 183 is the first time
  // that is due.
  store.FlushWhenDue(150.0);
  EXPECT_TRUE(store.dirty());
  store.FlushWhenDue(183.0);
  EXPECT_FALSE(store.dirty());
  EXPECT_FALSE(store.save_failing());
  EXPECT_EQ(PreferenceStore::OpenToRead(folder / "blocker/prefs.txt").GetInt("money", 0), 1);
}

}  // namespace
}  // namespace fl
