/*
 * Checks the ordinary life of a preference store: typed reads and writes in memory, the sorted
 * entry list, and what reaches the disk on Flush. Most tests open a store in a fresh temporary
 * folder, change it, and compare its getters, dirty flag or files with what is expected. Where a
 * value must be proven to come from the file, a second store is opened on the same path. Warnings
 * are captured before the store opens, so that problems met while opening are counted too.
 */
#include "platform/prefs/preference_store.h"

#include "prefs_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

namespace fl {
namespace {

using prefs_testing::CapturedLog;
using prefs_testing::TempFolder;

// One row of the table below: a change made to an empty store, and what every getter must then
// return for the key "k". A read of the wrong type has to give its default, so each row checks all
// three getters.
struct TypedCase {
  const char* name;
  std::function<void(PreferenceStore&)> change;
  int int_read;  // each read asks for the defaults -1, -1.5 and "default"
  float float_read;
  std::string string_read;
  bool has_key;
};

// Values are never converted between types on reading. After "int replaced by string" the text is
// "7", yet GetInt gives -1, because the key now holds a string.
TEST(PreferenceStoreTest, ReadsOnlyTheTypeThatWasStored) {
  const TypedCase cases[] = {
      {"absent", [](PreferenceStore&) {}, -1, -1.5f, "default", false},
      {"int", [](PreferenceStore& s) { s.SetInt("k", 42); }, 42, -1.5f, "default", true},
      {"int min", [](PreferenceStore& s) { s.SetInt("k", INT_MIN); }, INT_MIN, -1.5f, "default",
       true},
      {"float", [](PreferenceStore& s) { s.SetFloat("k", 2.5f); }, -1, 2.5f, "default", true},
      {"string", [](PreferenceStore& s) { s.SetString("k", "x"); }, -1, -1.5f, "x", true},
      {"empty string", [](PreferenceStore& s) { s.SetString("k", ""); }, -1, -1.5f, "", true},
      {"int replaced by string",
       [](PreferenceStore& s) {
         s.SetInt("k", 7);
         // A key has one value of one type, so this replaces the int instead of standing beside
         // it.
         s.SetString("k", "7");
       },
       -1, -1.5f, "7", true},
      {"nan refused", [](PreferenceStore& s) { s.SetFloat("k", NAN); }, -1, -1.5f, "default",
       false},
      {"infinity keeps the old value",
       [](PreferenceStore& s) {
         s.SetFloat("k", 1.0f);
         // A refused value must leave the earlier 1.0 in place, not remove the key.
         s.SetFloat("k", INFINITY);
       },
       -1, 1.0f, "default", true},
      {"deleted",
       [](PreferenceStore& s) {
         s.SetInt("k", 1);
         s.DeleteKey("k");
       },
       -1, -1.5f, "default", false},
      {"all deleted",
       [](PreferenceStore& s) {
         s.SetInt("k", 1);
         // A second key, so that DeleteAll has more than "k" to remove.
         s.SetInt("other", 2);
         s.DeleteAll();
       },
       -1, -1.5f, "default", false},
      {"other key", [](PreferenceStore& s) { s.SetInt("K", 3); }, -1, -1.5f, "default", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per row keeps one row's key from showing up in the next.
    TempFolder folder;
    CapturedLog log;
    auto store = PreferenceStore::Open(folder / "prefs.txt");
    c.change(store);
    EXPECT_EQ(store.GetInt("k", -1), c.int_read);
    EXPECT_EQ(store.GetFloat("k", -1.5f), c.float_read);
    EXPECT_EQ(store.GetString("k", "default"), c.string_read);
    EXPECT_EQ(store.HasKey("k"), c.has_key);
  }
}

TEST(PreferenceStoreTest, EntriesAreSortedByKeyWithTypeAndText) {
  TempFolder folder;
  auto store = PreferenceStore::Open(folder / "prefs.txt");
  store.SetString("b", "text");
  store.SetFloat("a", 0.1f);
  store.SetInt("c", -5);
  store.SetInt("B", 1);
  // Keys sort by byte value, so the capital "B" comes before "a". The float's text is the short
  // "0.1", not the longer decimal expansion of the nearest float.
  const std::vector<PreferenceEntry> expected = {
      {"B", PreferenceType::kInt, "1"},
      {"a", PreferenceType::kFloat, "0.1"},
      {"b", PreferenceType::kString, "text"},
      {"c", PreferenceType::kInt, "-5"},
  };
  EXPECT_EQ(store.Entries(), expected);
}

TEST(PreferenceStoreTest, RoundTripsEveryValueExactlyThroughTheFile) {
  // The length is given because the second byte is zero; without it the string would end after one
  // byte.
  const std::string nul_and_controls("\x01\x00\x7f\x1b", 4);
  // Tabs and line breaks separate fields and entries in the file, and "end" opens its last line,
  // so these keys and values would break a writer that did not escape them or a reader that looked
  // only at the first word.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"tabs and lines", "a\tb\nc\r\nd"},
      {"backslashes", "\\t is not a tab \\"},
      {"controls", nul_and_controls},
      {"unicode", "héllo wörld ☆ 日本語 مرحبا"},
      {"", "empty key"},
      {"key\twith\ntab", "odd key"},
      {"ключ", "unicode key"},
      {"end", "looks like the end line"},
  };
  const std::vector<std::pair<std::string, int>> ints = {
      {"int max", INT_MAX}, {"int min", INT_MIN}, {"zero", 0}};
  // Values that a careless text form would lose: 1e-45f rounds to the smallest denormal, and
  // 16777216 is 2 to the power 24, where whole floats stop being one apart.
  const std::vector<std::pair<std::string, float>> floats = {
      {"half", 2.5f},           {"tenth", 0.1f},
      {"negative zero", -0.0f}, {"denormal", 1e-45f},
      {"largest", FLT_MAX},     {"smallest normal", -FLT_MIN},
      {"third", 1.0f / 3},      {"big whole", 16777216.0f},
  };

  TempFolder folder;
  CapturedLog log;
  {
    // The inner scope destroys the writer before the file is opened again, so its lock is free and
    // the second open logs no warning.
    auto store = PreferenceStore::Open(folder / "prefs.txt");
    for (const auto& [key, value] : strings) store.SetString(key, value);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : floats) store.SetFloat(key, value);
    ASSERT_TRUE(store.Flush());
  }
  const auto store = PreferenceStore::Open(folder / "prefs.txt");
  // The fallbacks "?", 1 and 1 occur nowhere in the lists, so a missing entry cannot pass as a
  // stored one.
  for (const auto& [key, value] : strings) EXPECT_EQ(store.GetString(key, "?"), value) << key;
  for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, 1), value) << key;
  for (const auto& [key, value] : floats) {
    // Compared by bits, since -0.0f == 0.0f would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key, 1)),
              std::bit_cast<std::uint32_t>(value))
        << key;
  }
  // 9 strings, 3 ints and 8 floats make 20 entries; a higher count would mean that an odd key or
  // value had been split into extra ones.
  EXPECT_EQ(store.Entries().size(), strings.size() + ints.size() + floats.size());
  EXPECT_TRUE(log.warnings().empty());
  EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"prefs.txt", "prefs.txt.lock"}));
}

TEST(PreferenceStoreTest, WritesOnlyWhatChanged) {
  TempFolder folder;
  CapturedLog log;
  const auto path = folder / "new/folder/prefs.txt";

  auto store = PreferenceStore::Open(path);
  EXPECT_EQ(store.GetInt("money", 0), 0);
  EXPECT_FALSE(store.dirty());
  // Flush with nothing to save counts as success, and it must not even make the missing folders.
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(folder.FileNames().empty()) << "a store that was only read creates nothing";

  store.SetInt("money", 50);
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(std::filesystem::exists(path)) << "missing folders are made";

  // With the file removed behind the store's back, any write, even one of identical content, would
  // bring it back and be noticed.
  std::filesystem::remove(path);
  // Setting the value already held, or deleting a key that is absent, leaves the store clean.
  store.SetInt("money", 50);
  store.DeleteKey("absent");
  EXPECT_FALSE(store.dirty()) << "no change, nothing to write";
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(log.warnings().empty());
}

TEST(PreferenceStoreTest, FailedWriteIsReportedAndRetried) {
  TempFolder folder;
  CapturedLog log;
  // A regular file stands where the parent folder belongs, so the folder cannot be made and the
  // save fails.
  prefs_testing::WriteFile(folder / "blocker", "a file where the folder should be");

  auto store = PreferenceStore::Open(folder / "blocker/prefs.txt");
  store.SetInt("money", 1);
  EXPECT_FALSE(store.Flush());
  // The change stays pending after a failure, which lets the later Flush save it without another
  // SetInt.
  EXPECT_TRUE(store.dirty());
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_NE(log.warnings()[0].find("blocker/prefs.txt"), std::string::npos) << log.warnings()[0];

  std::filesystem::remove(folder / "blocker");
  // A direct Flush tries at once, with no wait after the earlier failure.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore::Open(folder / "blocker/prefs.txt").GetInt("money", 0), 1);
}

TEST(PreferenceStoreTest, FileThatCannotBeReadIsNeverReplaced) {
  TempFolder folder;
  CapturedLog log;
  const auto path = folder / "prefs.txt";
  std::filesystem::create_directory(path);  // reading a folder fails like an unreadable file
  // Gives the folder contents, so that clearing or replacing it would be seen.
  prefs_testing::WriteFile(path / "inside", "kept");

  auto store = PreferenceStore::Open(path);
  EXPECT_EQ(log.warnings().size(), 1u);
  store.SetInt("money", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(prefs_testing::ReadFile(path / "inside"), "kept");
}

TEST(PreferenceStoreTest, DefaultPathIsInTheUserDataFolder) {
  EXPECT_EQ(PreferenceStore::DefaultPath(), log::UserDataFolder() / "prefs.txt");
}

}  // namespace
}  // namespace fl
