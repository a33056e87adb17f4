/*
 * Writes damaged preference files to a temporary folder, opens them and checks what is recovered.
 * Every damaged file must lose only the entries that can't be read, log one warning and be kept
 * aside unchanged under a numbered name. Opening the same path again then has to give the same
 * entries without a warning. Files that merely look different but are sound must pass without any
 * of this.
 */
#include "platform/prefs/preference_store.h"

#include "prefs_test_support.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

using prefs_testing::CapturedLog;
using prefs_testing::ReadFile;
using prefs_testing::TempFolder;
using prefs_testing::WriteFile;

// The pieces of one sound file: a header, one line per entry with key, type and value split by
// tabs, and an end line with the entry count. The cases below cut, change or add to them.
const std::string kHeader = "frontline44 preferences 1\n";
const std::string kAlpha = "alpha\tint\t1\n";
const std::string kBeta = "beta\tfloat\t2.5\n";
// The value holds a backslash and a t, two characters in the file, which are read back as one tab
// in kGammaEntry.
const std::string kGamma = "gamma\tstring\thello\\tworld\n";
const std::string kEnd = "end\t3\n";
// Joined during static initialization, so the pieces must be defined above it.
const std::string kWhole = kHeader + kAlpha + kBeta + kGamma + kEnd;

const PreferenceEntry kAlphaEntry{"alpha", PreferenceType::kInt, "1"};
const PreferenceEntry kBetaEntry{"beta", PreferenceType::kFloat, "2.5"};
const PreferenceEntry kGammaEntry{"gamma", PreferenceType::kString, "hello\tworld"};

struct DamageCase {
  const char* name;
  std::string bytes;
  // Compared in order, so these must be listed as Entries returns them.
  std::vector<PreferenceEntry> survivors;
};

// Changes the first match only, and the text must be present, since replace throws if find came
// back empty-handed. The first "int" in the whole file is alpha's type and the first backslash-t
// is inside gamma's value, so those cases hit the entry they mean to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(DamagedPreferenceFileTest, KeepsWhatCanBeReadAndTheDamagedFileAside) {
  const std::vector<PreferenceEntry> all = {kAlphaEntry, kBetaEntry, kGammaEntry};
  // Damage costs an entry only when its own line is bad. A missing header, a stray line or a wrong
  // count still leaves all three, whereas a value cut to "2." is dropped although it would parse
  // as a number. Limits are tested just outside the range: 2147483648 is one above the largest
  // 32-bit int, and 1e39 is beyond the largest float. The binary case gives its length of 16
  // because it begins with a zero byte, which would otherwise end the string at once.
  const DamageCase cases[] = {
      {"empty file", "", {}},
      {"cut inside the header", kHeader.substr(0, 10), {}},
      {"cut inside an entry", kHeader + kAlpha + "beta\tfloat\t2.", {kAlphaEntry}},
      {"cut inside the last string",
       kHeader + kAlpha + kBeta + "gamma\tstring\thel",
       {kAlphaEntry, kBetaEntry}},
      {"cut inside an escape",
       kHeader + kAlpha + kBeta + "gamma\tstring\thello\\",
       {kAlphaEntry, kBetaEntry}},
      {"cut before the end line", kHeader + kAlpha + kBeta + kGamma, all},
      {"cut inside the end line", kHeader + kAlpha + kBeta + kGamma + "end\t", all},
      {"end line without its newline", kWhole.substr(0, kWhole.size() - 1), all},
      {"missing header", kAlpha + kBeta + kGamma + kEnd, all},
      {"garbage line", Replaced(kWhole, kBeta, kBeta + "this is no entry\n"), all},
      {"blank line", Replaced(kWhole, kBeta, kBeta + "\n"), all},
      {"wrong type tag", Replaced(kWhole, "int", "bool"), {kBetaEntry, kGammaEntry}},
      {"int overflow", Replaced(kWhole, "int\t1", "int\t2147483648"), {kBetaEntry, kGammaEntry}},
      {"int with trailing junk", Replaced(kWhole, "int\t1", "int\t1x"), {kBetaEntry, kGammaEntry}},
      {"float as nan", Replaced(kWhole, "2.5", "nan"), {kAlphaEntry, kGammaEntry}},
      {"float out of range", Replaced(kWhole, "2.5", "1e39"), {kAlphaEntry, kGammaEntry}},
      {"unknown escape", Replaced(kWhole, "\\t", "\\q"), {kAlphaEntry, kBetaEntry}},
      {"raw control byte", Replaced(kWhole, "hello", "hel\x01lo"), {kAlphaEntry, kBetaEntry}},
      {"too many fields", Replaced(kWhole, "2.5", "2.5\textra"), {kAlphaEntry, kGammaEntry}},
      {"wrong entry count", Replaced(kWhole, kEnd, "end\t4\n"), all},
      {"text after the end", kWhole + "more\n", all},
      {"repeated key, the later wins",
       Replaced(kWhole, kGamma, kGamma + "alpha\tint\t5\n"),
       {{"alpha", PreferenceType::kInt, "5"}, kBetaEntry, kGammaEntry}},
      {"binary junk", std::string("\x00\xff\xfe\x01junk\n\x89PNG\r\n\x1a", 16), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per case, so the kept file is numbered 1 each time.
    TempFolder folder;
    const auto path = folder / "prefs.txt";
    const auto kept = folder / "prefs.txt.damaged-1";
    WriteFile(path, c.bytes);
    {
      // The inner block ends the first store and its log capture, so the second open below is
      // judged only by its own warnings.
      CapturedLog log;
      const auto store = PreferenceStore::Open(path);
      EXPECT_EQ(store.Entries(), c.survivors);
      // One warning per file, however many lines were bad. It must be fatal because the next
      // checks index the first warning.
      ASSERT_EQ(log.warnings().size(), 1u);
      EXPECT_NE(log.warnings()[0].find(path.string()), std::string::npos) << log.warnings()[0];
      EXPECT_NE(log.warnings()[0].find(kept.string()), std::string::npos) << log.warnings()[0];
    }
    // The kept copy is the original byte for byte, including the parts that could not be read.
    EXPECT_EQ(ReadFile(kept), c.bytes);

    // The recovered entries were written back: the next start finds a sound file.
    CapturedLog log;
    EXPECT_EQ(PreferenceStore::Open(path).Entries(), c.survivors);
    EXPECT_TRUE(log.warnings().empty());
    // An exact listing also proves that the second open did not set another copy aside.
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"prefs.txt", "prefs.txt.damaged-1",
                                                            "prefs.txt.lock"}));
  }
}

// Windows line endings are accepted, and a file with no entries is sound as long as its header and
// count agree, unlike the empty file above.
TEST(DamagedPreferenceFileTest, ReadsSoundVariationsWithoutComplaint) {
  const DamageCase cases[] = {
      {"as written", kWhole, {kAlphaEntry, kBetaEntry, kGammaEntry}},
      {"saved with CR LF",
       "frontline44 preferences 1\r\nalpha\tint\t1\r\nend\t1\r\n",
       {kAlphaEntry}},
      {"no entries", kHeader + "end\t0\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    CapturedLog log;
    WriteFile(folder / "prefs.txt", c.bytes);
    EXPECT_EQ(PreferenceStore::Open(folder / "prefs.txt").Entries(), c.survivors);
    EXPECT_TRUE(log.warnings().empty());
    // No kept copy may appear here, since nothing was wrong.
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"prefs.txt", "prefs.txt.lock"}));
  }
}

TEST(DamagedPreferenceFileTest, LaterDamageNeverOverwritesAnEarlierKeptFile) {
  TempFolder folder;
  CapturedLog log;
  const auto path = folder / "prefs.txt";
  WriteFile(path, "first damage");
  PreferenceStore::Open(path);
  // Replaces the repaired file with new damage while the first kept copy is still in the folder,
  // so the next open has to pick the number 2.
  WriteFile(path, "second damage");
  PreferenceStore::Open(path);

  EXPECT_EQ(ReadFile(folder / "prefs.txt.damaged-1"), "first damage");
  EXPECT_EQ(ReadFile(folder / "prefs.txt.damaged-2"), "second damage");
  EXPECT_EQ(log.warnings().size(), 2u);
}

}  // namespace
}  // namespace fl
